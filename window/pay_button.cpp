#include "pay_button.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleFactory>

namespace window {

PayButton::PayButton(const QString& caption, const QColor& face, QWidget* parent) : QPushButton(caption, parent)
{
    // The classic style fills the face flat with the palette's button colour and keeps
    // the usual raised borders.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(this);
        setStyle(classic);
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Button, face);
    setPalette(colours);
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void PayButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

}  // namespace window

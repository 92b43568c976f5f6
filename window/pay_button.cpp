#include "pay_button.h"

#include "colours.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleFactory>

namespace window {

PayButton::PayButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // The classic style fills the face flat with the palette's button colour and keeps
    // the usual raised borders.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(this);
        setStyle(classic);
    }
    QPalette face = palette();
    face.setColor(QPalette::Button, kButtonFace);
    setPalette(face);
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

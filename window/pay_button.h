#pragma once
// The Pay button: a push button with a flat grey face, the only control that takes the
// keyboard focus. Space, Return and Enter press it once per key press; it is neither a
// default nor a cancel button.

#include <QPushButton>

namespace window {

class PayButton final : public QPushButton {
public:
    PayButton(const QString& caption, const QColor& face, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace window

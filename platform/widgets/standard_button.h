#pragma once

#include <QPushButton>

namespace platform {

// A push button in the platform's standard look whose caption breaks between words when it
// does not fit on one line. Enter and Space press it.
class StandardButton : public QPushButton {
    Q_OBJECT

public:
    explicit StandardButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform

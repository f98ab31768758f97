#pragma once

#include <QString>

namespace platform {

// The buttons of a message box.
enum class MessageButtons { Ok, YesNo };

// The icon of a message box, which says what kind of message it is.
enum class MessageKind { Plain, Question, Exclamation, Information };

// The button that answered.
enum class MessageAnswer { Ok, Yes, No };

// A modal message box: a text, its buttons, its kind and a title in, the button pressed out. A
// box with Yes and No answers only Yes or No.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Shows the box and waits until the user answers it.
    virtual MessageAnswer show(const QString& text, MessageButtons buttons, MessageKind kind,
                               const QString& title) = 0;
};

} // namespace platform

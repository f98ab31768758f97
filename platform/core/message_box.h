#pragma once

#include <QString>

namespace platform {

// A message box's flags: one button set plus one icon, the values of the desktop's standard box.
namespace MsgFlags {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
} // namespace MsgFlags

// The code of the button that answered.
namespace MsgResult {
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgResult

// A modal message box: a text, a flags value and a title in, the code of the button pressed
// out. A box with Yes and No answers only Yes or No.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Shows the box and waits until the user answers it.
    virtual int show(const QString& text, int flags, const QString& title) = 0;
};

} // namespace platform

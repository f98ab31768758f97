#pragma once

#include <QString>

#include <memory>

// The modal message box of the game: a text, a flags value and a title in, the code of the
// button pressed out.
namespace platform {

namespace MsgFlags {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
} // namespace MsgFlags

namespace MsgResult {
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgResult

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Shows the box and waits until the user answers it.
    virtual int show(const QString& text, int flags, const QString& title) = 0;
};

// The box every screen of the game uses. By default a real modal box on the screen.
MessageBox& messageBox();
std::unique_ptr<MessageBox> replaceMessageBox(std::unique_ptr<MessageBox> box);

} // namespace platform

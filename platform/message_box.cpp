/*
 * Keeps the process-wide message box in one owning slot, made on first use and refilled at each
 * swap.
 */
#include "platform/message_box.h"

#include "platform/modal_message_box.h"

namespace platform {
namespace {

std::unique_ptr<MessageBox>& current() {
    static std::unique_ptr<MessageBox> box = std::make_unique<ModalMessageBox>();
    return box;
}

} // namespace

MessageBox& messageBox() {
    return *current();
}

std::unique_ptr<MessageBox> replaceMessageBox(std::unique_ptr<MessageBox> box) {
    // The move empties the slot, which messageBox() dereferences unchecked, so it is refilled at
    // once.
    auto previous = std::move(current());
    current() = box ? std::move(box) : std::make_unique<ModalMessageBox>();
    return previous;
}

} // namespace platform

#pragma once

#include "platform/core/message_box.h"

namespace platform {

// A real modal box on the screen, built on QMessageBox.
class ModalMessageBox final : public MessageBox {
public:
    int show(const QString& text, int flags, const QString& title) override;
};

} // namespace platform

// Windows has no runtime folder of a session to look for, and Qt makes none.

#include "platform/core/runtime_folder.h"

namespace platform {

bool hasPrivateRuntimeFolder() {
    return true;
}

void keepQtFromMakingARuntimeFolder() {}

} // namespace platform

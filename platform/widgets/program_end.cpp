/*
 * Requests that all windows close, then stops the event loop.
 */
#include "platform/widgets/program_end.h"

#include <QApplication>

namespace platform {

void endProgram() {
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

} // namespace platform

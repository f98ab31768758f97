// A rule file that reaches for a widget. It must not compile: the test regole_senza_widget
// builds it and expects the build to fail.
#include "race/rules/corsa.h"

#include <QtWidgets/QWidget>

int rulesMayNotUseWidgets() {
    return QWidget().width();
}

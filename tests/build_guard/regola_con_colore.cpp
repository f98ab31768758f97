// A rule file that reaches for a colour of the board. It must not compile: the test
// regole_senza_colori builds it and expects the build to fail.
#include "race/rules/corsa.h"
#include "services/colori.h"

unsigned rulesMayNotUseColours() {
    return colori::Rosso;
}

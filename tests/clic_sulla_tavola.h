#pragma once

// The moves of partita_scritta.h played on a board screen, each a click on its control, as a
// keyboard or a screen reader presses it (for the mouse's own path, see test_tavola.cpp).

#include "partita_scritta.h"
#include "platform/widgets/graphical_button.h"
#include "platform/widgets/standard_button.h"
#include "race/board/schermo_tavola.h"
#include "race/board/superficie_tavola.h"

#include <QAbstractButton>

namespace prova {

inline Azioni clicSu(SchermoTavola& t) {
    return {[&t] { t.bottoneLancio()->click(); },
            [&t] { t.superficie()->casellaDiPartenza()->click(); },
            [&t] { t.bottoneVittoria()->click(); }, [&t](int i) { t.casella(i)->click(); }};
}

} // namespace prova

#pragma once

#include <QString>

// The game's name: the title of every message box, and of the window in the task bar.
inline const QString TitoloGioco = QStringLiteral("Trevalo");

#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;

namespace platform {

// The classic Windows-style two-pixel frames, drawn as filled one-pixel strips: a board paints
// some forty of them at once, and strips cost a fraction of stroked lines.

// A raised button, sunk while it is pressed, with its face filled.
void paintButtonBevel(QPainter& p, const QRect& r, const QPalette& pal, bool down,
                      const QColor& face);

// A sunken panel (a label with a 3D border), with its inside filled.
void paintSunkenPanel(QPainter& p, const QRect& r, const QPalette& pal, const QColor& inside);

} // namespace platform

/*
 * Draws both frames with one routine that fills two nested one-pixel rings and the inside; the
 * callers differ in the palette colours they pass as lit and shaded.
 */
#include "platform/widgets/bevel.h"

#include <QPainter>
#include <QPalette>

namespace platform {

namespace {

// Outer ring: `outerLit` along the top and left, `outerShade` along the bottom and right;
// the inner ring likewise one pixel in; then the fill.
void paintShades(QPainter& p, const QRect& r, const QColor& outerLit, const QColor& outerShade,
                 const QColor& innerLit, const QColor& innerShade, const QColor& fill) {
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    if (w < 2 || h < 2) {
        return;
    }
    // Lit strips stop one pixel short, leaving the top-right and bottom-left corners to the shade:
    // with w = 10 the top covers x to x + 8 and the right strip takes x + 9.
    p.fillRect(x, y, 1, h - 1, outerLit);
    p.fillRect(x, y, w - 1, 1, outerLit);
    p.fillRect(x, y + h - 1, w, 1, outerShade);
    p.fillRect(x + w - 1, y, 1, h, outerShade);
    // Two rings use 4 pixels each way, so a smaller or equal size gets the outer ring alone.
    if (w > 4 && h > 4) {
        p.fillRect(x + 1, y + 1, 1, h - 3, innerLit);
        p.fillRect(x + 1, y + 1, w - 3, 1, innerLit);
        p.fillRect(x + 1, y + h - 2, w - 2, 1, innerShade);
        p.fillRect(x + w - 2, y + 1, 1, h - 2, innerShade);
        p.fillRect(x + 2, y + 2, w - 4, h - 4, fill);
    }
}

} // namespace

void paintButtonBevel(QPainter& p, const QRect& r, const QPalette& pal, bool down,
                      const QColor& face) {
    // Pressing swaps the lit and shaded colours of each ring.
    if (down) {
        paintShades(p, r, pal.shadow().color(), pal.light().color(), pal.dark().color(),
                    pal.button().color(), face);
    } else {
        paintShades(p, r, pal.light().color(), pal.shadow().color(), pal.button().color(),
                    pal.dark().color(), face);
    }
}

void paintSunkenPanel(QPainter& p, const QRect& r, const QPalette& pal, const QColor& inside) {
    paintShades(p, r, pal.dark().color(), pal.light().color(), pal.shadow().color(),
                pal.midlight().color(), inside);
}

} // namespace platform

#pragma once

#include <QFont>
#include <QLine>
#include <QRect>

// Layout units: 1440 twips to the inch, 15 to a logical pixel. Qt's own scaling turns logical
// pixels into device pixels on screens of other densities.
namespace twips {

constexpr int px(int t) {
    return t / 15;
}

constexpr QRect rect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

constexpr QLine line(int x1, int y1, int x2, int y2) {
    return {px(x1), px(y1), px(x2), px(y2)};
}

// A font size in points as pixels at 96 dots per inch, so that the layout is the same on every
// desktop whatever its font settings.
constexpr int fontPx(double points) {
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

// Every text of the game is in bold Arial (or its metric twin) at a size in points.
inline QFont arialGrassetto(double points) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(fontPx(points));
    f.setBold(true);
    return f;
}

} // namespace twips

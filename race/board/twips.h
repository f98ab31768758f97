#pragma once

#include <QFont>
#include <QLine>
#include <QRect>

// Layout units: 1440 twips to the inch, 15 to a logical pixel. Qt's own scaling turns logical
// pixels into device pixels on screens of other densities.
namespace twips {

constexpr int pixel(int t) {
    return t / 15;
}

constexpr QRect rettangolo(int sinistra, int alto, int larghezza, int altezza) {
    return {pixel(sinistra), pixel(alto), pixel(larghezza), pixel(altezza)};
}

constexpr QLine linea(int x1, int y1, int x2, int y2) {
    return {pixel(x1), pixel(y1), pixel(x2), pixel(y2)};
}

// A font size in points as pixels at 96 dots per inch, so that the layout is the same on every
// desktop whatever its font settings.
constexpr int pixelDaPunti(double punti) {
    return static_cast<int>(punti * 96.0 / 72.0 + 0.5);
}

// Every text of the game is in bold Arial (or its metric twin) at a size in points.
inline QFont arialGrassetto(double punti) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelDaPunti(punti));
    f.setBold(true);
    return f;
}

} // namespace twips

#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

// A picture that is drawn at its natural size on screens of any density. At 100 % it is the file
// made for that size; on a denser screen it is the smallest of the larger renderings of the same
// drawing that covers the device's own size, scaled down smoothly where it is not exactly that
// size, so that it is as sharp as the text around it. Files are PNG, each read once, when a
// screen first asks for it; the shared pixmap cache keeps it.
class Picture {
public:
    Picture() = default;
    // larger: the file of the rendering at a size s, with %1 standing for s; sizes: the sizes
    // rendered, in pixels, each larger than the natural size.
    Picture(QString natural, QSize size, QString larger, QList<int> sizes);

    bool isNull() const { return natural_.isEmpty(); }
    // The natural size, in logical pixels.
    QSize size() const { return size_; }
    // The picture for a screen with this many device pixels to a logical one.
    QPixmap forDensity(qreal devicePixelRatio) const;

private:
    QString natural_;
    QSize size_;
    QString larger_;
    QList<int> sizes_;
};

// Reads a PNG file once and keeps it in the shared pixmap cache; a missing file gives a null
// pixmap, quietly. Only as PNG: a reader left
// to guess the format first loads every image plugin there is (SVG, JPEG, GIF and their
// libraries), a few milliseconds before the first screen shows.
QPixmap cachedPng(const QString& file);

} // namespace platform

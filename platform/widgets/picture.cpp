/*
 * Turns a picture's PNG files into pixmaps for a given screen density. Files are decoded through
 * cachedPng, which looks in the shared cache first; forDensity chooses the file, and caches a
 * scaled result under a key of its own. A larger rendering that can't be read falls back to the
 * natural one.
 */
#include "platform/widgets/picture.h"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>

#include <cmath>

namespace platform {

QPixmap cachedPng(const QString& file) {
    QPixmap pixmap;
    const QString key = QStringLiteral("png:") + file;
    if (!QPixmapCache::find(key, &pixmap) && QFile::exists(file)) {
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        pixmap = QPixmap::fromImageReader(&reader);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

Picture::Picture(QString natural, QSize size, QString larger, QList<int> sizes)
    : natural_(std::move(natural)), size_(size), larger_(std::move(larger)),
      sizes_(std::move(sizes)) {
    // Ascending order makes the first size that covers the wanted width also the smallest.
    std::sort(sizes_.begin(), sizes_.end());
}

QPixmap Picture::forDensity(qreal devicePixelRatio) const {
    if (isNull()) {
        return {};
    }
    const int wanted = static_cast<int>(std::lround(size_.width() * devicePixelRatio));
    if (devicePixelRatio <= 1.0 || wanted <= size_.width() || sizes_.isEmpty()) {
        return cachedPng(natural_);
    }
    const auto cover =
        std::find_if(sizes_.cbegin(), sizes_.cend(), [wanted](int s) { return s >= wanted; });
    // With a natural width of 32 and sizes 48 and 64, density 1.25 wants 40 and takes 48; density
    // 3 wants 96 and enlarges 64.
    const int from = cover != sizes_.cend() ? *cover : sizes_.constLast();
    QPixmap pixmap = cachedPng(larger_.arg(from));
    if (pixmap.isNull()) {
        return cachedPng(natural_);
    }
    if (from != wanted) {
        const QString key = QStringLiteral("png:%1@%2").arg(larger_.arg(from)).arg(wanted);
        QPixmap scaled;
        if (!QPixmapCache::find(key, &scaled)) {
            scaled = pixmap.scaled(wanted, wanted * size_.height() / size_.width(),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QPixmapCache::insert(key, scaled);
        }
        pixmap = scaled;
    }
    // A pixmap 40 wide for a natural 32 gets ratio 1.25, so its logical width stays 32.
    pixmap.setDevicePixelRatio(qreal(pixmap.width()) / size_.width());
    return pixmap;
}

} // namespace platform

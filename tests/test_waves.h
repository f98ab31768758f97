#pragma once

// Waveform files for the tests: a well-formed one, and the ways a file can be damaged.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace waves {

inline QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray chunk(const QByteArray& id, const QByteArray& body) {
    QByteArray c = id + le32(quint32(body.size())) + body;
    if (body.size() % 2) {
        c += '\0';
    }
    return c;
}

inline QByteArray fmt(quint16 format, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 block = quint16(channels * bits / 8);
    return chunk("fmt ", le16(format) + le16(channels) + le32(rate) + le32(rate * block) +
                             le16(block) + le16(bits));
}

// A RIFF WAVE file made of the given chunks.
inline QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// A quiet tone, 16-bit mono at 22050 Hz, a tenth of a second long unless told, with the chunks
// between the format and the samples that editors add.
inline QByteArray tone(const QByteArray& extra = {}, int milliseconds = 100) {
    QByteArray samples;
    for (int i = 0; i < 22050 * milliseconds / 1000; ++i) {
        samples += le16(quint16(qint16((i % 50 < 25 ? 1 : -1) * 3000)));
    }
    return riff(fmt(1, 1, 22050, 16) + extra + chunk("data", samples));
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The ways a sound file is not a sound that every system meets, by name; "missing" writes
// nothing. True once the damage is in place at path.
inline const QStringList& damagesOfEverySystem() {
    static const QStringList damages{"missing", "empty",           "header alone", "cut",
                                     "garbage", "nonsense format", "folder",       "100 MB"};
    return damages;
}
inline bool writeDamage(const QString& damage, const QString& path) {
    const QByteArray good = tone();
    if (damage == "missing") {
        return !QFile::exists(path);
    }
    if (damage == "empty") {
        return writeFile(path, {});
    }
    if (damage == "header alone") {
        return writeFile(path, good.left(44));
    }
    if (damage == "cut") {
        return writeFile(path, good.left(46));
    }
    if (damage == "garbage") {
        return writeFile(path, QByteArray(5000, 'x'));
    }
    if (damage == "nonsense format") {
        return writeFile(path, riff(fmt(7, 9, 3, 5) + chunk("data", QByteArray(100, '\1'))));
    }
    if (damage == "folder") {
        return QDir().mkdir(path);
    }
    if (damage == "100 MB") {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(100 * 1024 * 1024);
    }
    return false;
}

} // namespace waves

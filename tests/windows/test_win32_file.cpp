// Reading sound files on Windows: the bytes as they are stored, whatever the folder is called,
// and nothing from what is not a file, without waiting.

#include "platform/audio/wave_file.h"
#include "test_waves.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

using namespace waves;

namespace {

const QString Dado = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const wchar_t* wide(const QString& s) {
    return reinterpret_cast<const wchar_t*>(s.utf16());
}

} // namespace

class TestWin32File : public QObject {
    Q_OBJECT

private slots:
    void bytesAsStored();
    void anyFolderName_data();
    void anyFolderName();
    void notFilesAtOnce();
    void readWhileAnotherWrites();
};

void TestWin32File::bytesAsStored() {
    // Samples with CR LF pairs, lone LFs and Ctrl-Z, which a read in text mode would change or
    // stop at, come back byte for byte.
    const QByteArray awkward = QByteArray("\r\n\x1a\n\r\x00\xff\r\n\x1a", 10).repeated(100);
    const QByteArray file = riff(fmt(1, 1, 8000, 8) + chunk("data", awkward));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dado.wav"));
    QVERIFY(writeFile(path, file));
    const std::optional<platform::Wave> w = platform::readWave(path);
    QVERIFY(w);
    QCOMPARE(w->samples().toByteArray(), awkward);

    // The game's own dice sound, whole: every byte after its 44-byte header.
    const std::optional<platform::Wave> diceSound = platform::readWave(Dado);
    QVERIFY(diceSound);
    QCOMPARE(diceSound->samples().toByteArray(), fileBytes(Dado).mid(44));
}

void TestWin32File::anyFolderName_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Trevalo";
    QTest::newRow("spaces, as in Program Files") << "Giochi della classe";
    QTest::newRow("accents of the 8-bit code page") << "Città è già";
    QTest::newRow("letters outside the 8-bit code page") << "Ελληνικά 日本語 ♫";
}

void TestWin32File::anyFolderName() {
    // The program's folder may be called anything a teacher calls it: the sound is read from it,
    // and from a path with two separators in a row, as at the root of a drive ("C:\" followed by
    // "\sounds\diceSound.wav").
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(folder + QStringLiteral("/sounds")));
    const QString program = dir.filePath(folder);
    QVERIFY(QFile::copy(Dado, program + QStringLiteral("/sounds/diceSound.wav")));
    QVERIFY(platform::readWave(program + QStringLiteral("/sounds/diceSound.wav")));
    QVERIFY(platform::readWave(program + QStringLiteral("//sounds/diceSound.wav")));
    QVERIFY(platform::readWave(QDir::toNativeSeparators(program) +
                               QStringLiteral("\\\\sounds\\diceSound.wav")));
}

void TestWin32File::notFilesAtOnce() {
    // A folder, a missing file, a device, a pipe and a file too large are not sounds, and none
    // is waited on: a pipe that a program serves but never writes to is given up at once.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella.wav")));
    QVERIFY(!platform::readWave(dir.filePath(QStringLiteral("cartella.wav"))));
    QVERIFY(!platform::readWave(dir.filePath(QStringLiteral("mancante.wav"))));
    QVERIFY(!platform::readWave(QStringLiteral("\\\\.\\NUL")));
    QVERIFY(!platform::readWave(QStringLiteral("NUL")));

    const QString pipeName =
        QStringLiteral("\\\\.\\pipe\\trevalo-test-%1").arg(QCoreApplication::applicationPid());
    const HANDLE pipe = ::CreateNamedPipeW(wide(pipeName), PIPE_ACCESS_OUTBOUND,
                                           PIPE_TYPE_BYTE | PIPE_WAIT, 2, 4096, 4096, 0, nullptr);
    QVERIFY(pipe != INVALID_HANDLE_VALUE);
    QElapsedTimer clock;
    clock.start();
    // The one instance that listens is opened and found to be a pipe; then none is free, and the
    // open itself is refused.
    QVERIFY(!platform::readWave(pipeName));
    QVERIFY(!platform::readWave(pipeName));
    QVERIFY2(clock.elapsed() < 5000, "a read waited on the pipe");
    ::CloseHandle(pipe);

    QFile large(dir.filePath(QStringLiteral("large.wav")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write(tone());
    QVERIFY(large.resize(100 * 1024 * 1024));
    large.close();
    QVERIFY(!platform::readWave(large.fileName()));
}

void TestWin32File::readWhileAnotherWrites() {
    // A file that another program holds open for writing (an editor, a virus scanner that
    // locks nothing but its own share) is still read as it stands.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diceSound.wav"));
    QVERIFY(writeFile(path, tone()));
    const HANDLE writer =
        ::CreateFileW(wide(QDir::toNativeSeparators(path)), GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(writer != INVALID_HANDLE_VALUE);
    const std::optional<platform::Wave> w = platform::readWave(path);
    ::CloseHandle(writer);
    QVERIFY(w);
    QCOMPARE(w->samples().size(), tone().size() - 44);
}

QTEST_GUILESS_MAIN(TestWin32File)
#include "test_win32_file.moc"

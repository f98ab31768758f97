// A session without a private runtime folder (XDG_RUNTIME_DIR unset, or naming a folder that
// others may enter, a link or a file): the program's application and its sounds leave nothing
// behind, not in the temporary folder, not in the home, not in that runtime folder, and every
// sound is the default one unless the user named the sound server.

#include "platform/audio/system_sound_player.h"
#include "platform/core/runtime_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString Dado = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");

// Everything under a folder, links and hidden files too, as relative paths.
QStringList listing(const QString& folderKind) {
    QStringList found;
    QDirIterator it(folderKind,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << QDir(folderKind).relativeFilePath(it.next());
    }
    found.sort();
    return found;
}

} // namespace

class TestRuntimeFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nothingLeftBehind_data();
    void nothingLeftBehind();

private:
    QByteArray temporaryDir_; // the test's own temporary folder, as it was given
    QByteArray home_;
};

void TestRuntimeFolder::initTestCase() {
    temporaryDir_ = qgetenv("TMPDIR");
    home_ = qgetenv("HOME");
}

void TestRuntimeFolder::cleanup() {
    qputenv("HOME", home_);
    if (temporaryDir_.isEmpty()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", temporaryDir_);
    }
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("PULSE_SERVER");
}

void TestRuntimeFolder::nothingLeftBehind_data() {
    QTest::addColumn<QString>("folderKind"); // what XDG_RUNTIME_DIR names: "" none, else a kind
    QTest::addColumn<bool>("isPrivate");
    QTest::addColumn<QByteArray>("server"); // PULSE_SERVER
    QTest::addColumn<bool>("isDefault");    // every sound is the default one
    QTest::newRow("no runtime folder") << "" << false << QByteArray() << true;
    QTest::newRow("a runtime folder of mode 755") << "755" << false << QByteArray() << true;
    QTest::newRow("a runtime folder of mode 750") << "750" << false << QByteArray() << true;
    QTest::newRow("a link to a private folder") << "link" << false << QByteArray() << true;
    QTest::newRow("a file") << "file" << false << QByteArray() << true;
    QTest::newRow("a folder that is not there") << "missing" << false << QByteArray() << true;
    // The user named the server: libpulse is asked, and finds no server there: silence.
    QTest::newRow("no runtime folder, a server named")
        << "" << false << QByteArray("unix:/nonexistent/native") << false;
    // A private runtime folder: libpulse is asked, and keeps its own folder inside it.
    QTest::newRow("a private runtime folder") << "700" << true << QByteArray() << false;
}

void TestRuntimeFolder::nothingLeftBehind() {
    QFETCH(QString, folderKind);
    QFETCH(bool, isPrivate);
    QFETCH(QByteArray, server);
    QFETCH(bool, isDefault);

    const QTemporaryDir scratch(QDir(temporaryDir_.isEmpty()
                                         ? QStringLiteral("/tmp")
                                         : QString::fromLocal8Bit(temporaryDir_))
                                    .filePath(QStringLiteral("runtime-folder-XXXXXX")));
    QVERIFY(scratch.isValid());
    const QString home = scratch.filePath(QStringLiteral("casa"));
    const QString temporaryDir = scratch.filePath(QStringLiteral("tmp"));
    const QString session = scratch.filePath(QStringLiteral("sessione"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(temporaryDir));
    if (folderKind == QLatin1String("file")) {
        QFile file(session);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (folderKind == QLatin1String("link")) {
        const QString realFolder = scratch.filePath(QStringLiteral("vera"));
        QVERIFY(QDir().mkpath(realFolder) &&
                ::chmod(QFile::encodeName(realFolder).constData(), 0700) == 0);
        QVERIFY(QFile::link(realFolder, session));
    } else if (folderKind != QLatin1String("missing") && !folderKind.isEmpty()) {
        QVERIFY(QDir().mkpath(session));
        QVERIFY(::chmod(QFile::encodeName(session).constData(), folderKind.toUInt(nullptr, 8)) ==
                0);
    }
    qputenv("HOME", QFile::encodeName(home));
    qputenv("TMPDIR", QFile::encodeName(temporaryDir));
    if (!folderKind.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session));
    }
    if (!server.isEmpty()) {
        qputenv("PULSE_SERVER", server);
    }
    QCOMPARE(platform::hasPrivateRuntimeFolder(), isPrivate);

    // The application as the program makes it, and a sound, as its first roll plays it.
    platform::keepQtFromMakingARuntimeFolder();
    int defaults = 0;
    {
        int argc = 1;
        char name[] = "trevalo";
        char* argv[] = {name, nullptr};
        const QGuiApplication app(argc, argv);
        const auto sounds = platform::systemSoundPlayer([&defaults] { ++defaults; });
        sounds->play(Dado);
        QTest::qWait(200); // a connection that fails, on libpulse's thread
    }

    QCOMPARE(listing(home), QStringList());
    QCOMPARE(listing(temporaryDir), QStringList());
    if (isPrivate) {
        // libpulse's own folder, inside the private one, and nothing else.
        QCOMPARE(listing(session), QStringList{QStringLiteral("pulse")});
    } else if (QFileInfo(session).isDir() && !QFileInfo(session).isSymLink()) {
        QCOMPARE(listing(session), QStringList());
    }
    QCOMPARE(listing(scratch.path()).filter(QStringLiteral("runtime")), QStringList());
    QCOMPARE(defaults, isDefault ? 1 : 0);
}

QTEST_APPLESS_MAIN(TestRuntimeFolder)
#include "test_runtime_folder.moc"

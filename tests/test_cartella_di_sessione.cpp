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
QStringList contenuto(const QString& cartella) {
    QStringList trovati;
    QDirIterator it(cartella, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        trovati << QDir(cartella).relativeFilePath(it.next());
    }
    trovati.sort();
    return trovati;
}

} // namespace

class TestCartellaDiSessione : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nienteLasciato_data();
    void nienteLasciato();

private:
    QByteArray temporanea_; // the test's own temporary folder, as it was given
    QByteArray casa_;
};

void TestCartellaDiSessione::initTestCase() {
    temporanea_ = qgetenv("TMPDIR");
    casa_ = qgetenv("HOME");
}

void TestCartellaDiSessione::cleanup() {
    qputenv("HOME", casa_);
    if (temporanea_.isEmpty()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", temporanea_);
    }
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("PULSE_SERVER");
}

void TestCartellaDiSessione::nienteLasciato_data() {
    QTest::addColumn<QString>("cartella"); // what XDG_RUNTIME_DIR names: "" none, else a kind
    QTest::addColumn<bool>("privata");
    QTest::addColumn<QByteArray>("server"); // PULSE_SERVER
    QTest::addColumn<bool>("predefinito");  // every sound is the default one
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

void TestCartellaDiSessione::nienteLasciato() {
    QFETCH(QString, cartella);
    QFETCH(bool, privata);
    QFETCH(QByteArray, server);
    QFETCH(bool, predefinito);

    const QTemporaryDir prova(
        QDir(temporanea_.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(temporanea_))
            .filePath(QStringLiteral("cartella-di-sessione-XXXXXX")));
    QVERIFY(prova.isValid());
    const QString casa = prova.filePath(QStringLiteral("casa"));
    const QString temporanea = prova.filePath(QStringLiteral("tmp"));
    const QString sessione = prova.filePath(QStringLiteral("sessione"));
    QVERIFY(QDir().mkpath(casa) && QDir().mkpath(temporanea));
    if (cartella == QLatin1String("file")) {
        QFile file(sessione);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (cartella == QLatin1String("link")) {
        const QString vera = prova.filePath(QStringLiteral("vera"));
        QVERIFY(QDir().mkpath(vera) && ::chmod(QFile::encodeName(vera).constData(), 0700) == 0);
        QVERIFY(QFile::link(vera, sessione));
    } else if (cartella != QLatin1String("missing") && !cartella.isEmpty()) {
        QVERIFY(QDir().mkpath(sessione));
        QVERIFY(::chmod(QFile::encodeName(sessione).constData(), cartella.toUInt(nullptr, 8)) == 0);
    }
    qputenv("HOME", QFile::encodeName(casa));
    qputenv("TMPDIR", QFile::encodeName(temporanea));
    if (!cartella.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sessione));
    }
    if (!server.isEmpty()) {
        qputenv("PULSE_SERVER", server);
    }
    QCOMPARE(platform::hasPrivateRuntimeFolder(), privata);

    // The application as the program makes it, and a sound, as its first roll plays it.
    platform::keepQtFromMakingARuntimeFolder();
    int predefiniti = 0;
    {
        int argc = 1;
        char nome[] = "trevalo";
        char* argv[] = {nome, nullptr};
        const QGuiApplication app(argc, argv);
        const auto suoni = platform::systemSoundPlayer([&predefiniti] { ++predefiniti; });
        suoni->play(Dado);
        QTest::qWait(200); // a connection that fails, on libpulse's thread
    }

    QCOMPARE(contenuto(casa), QStringList());
    QCOMPARE(contenuto(temporanea), QStringList());
    if (privata) {
        // libpulse's own folder, inside the private one, and nothing else.
        QCOMPARE(contenuto(sessione), QStringList{QStringLiteral("pulse")});
    } else if (QFileInfo(sessione).isDir() && !QFileInfo(sessione).isSymLink()) {
        QCOMPARE(contenuto(sessione), QStringList());
    }
    QCOMPARE(contenuto(prova.path()).filter(QStringLiteral("runtime")), QStringList());
    QCOMPARE(predefiniti, predefinito ? 1 : 0);
}

QTEST_APPLESS_MAIN(TestCartellaDiSessione)
#include "test_cartella_di_sessione.moc"

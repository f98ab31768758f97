// The start on Windows: a desktop session names no display in its environment, and the game
// starts all the same; its usage points to nothing that Windows has not.

#include "platform/widgets/graphical_desktop.h"
#include "shell/riga_di_comando.h"

#include <QtTest>

class TestWindowsDesktop : public QObject {
    Q_OBJECT

private slots:
    void startsWithNoDisplayNamed();
    void usageWithoutManualPage();
};

void TestWindowsDesktop::startsWithNoDisplayNamed() {
    // No DISPLAY, no WAYLAND_DISPLAY, no platform asked for: a Windows desktop as it always is.
    // The check lets the program go on (a check that asks for an X11 or Wayland display ends the
    // process here, with status 1).
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    char name[] = "trevalo.exe";
    char* argv[] = {name, nullptr};
    platform::requireGraphicalDesktop(1, argv);
    QVERIFY(true); // still running
}

void TestWindowsDesktop::usageWithoutManualPage() {
    for (const bool italiano : {true, false}) {
        const QString uso = usoDelProgramma(italiano);
        QVERIFY(uso.contains(QLatin1String("--lavagna")));
        QVERIFY2(!uso.contains(QLatin1String("man ")), qPrintable(uso));
    }
}

QTEST_GUILESS_MAIN(TestWindowsDesktop)
#include "test_windows_desktop.moc"

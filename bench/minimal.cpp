// The yardstick of the benchmark: the least a Qt Widgets program can show that looks like our
// start screen. One full-screen window without a frame, a coloured background and one button.
// A click on the button gives the window another colour: the least a click can cost.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    window.setPalette(p);
    window.setAutoFillBackground(true);
    QPushButton avvio(QStringLiteral("Avvio"), &window);
    avvio.setGeometry(216, 320, 225, 81);
    QObject::connect(&avvio, &QPushButton::clicked, &window, [&window] {
        QPalette q = window.palette();
        q.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0xC0));
        window.setPalette(q);
    });
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    return QApplication::exec();
}

// The buttons of the platform layer paint only through a painter that began: where the window
// system gives no surface (an 8-bit screen, for one), a paint asks for nothing more.

#include "platform/widgets/graphical_button.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/standard_button.h"

#include <QPaintEvent>
#include <QtTest>

class TestButtons : public QObject {
    Q_OBJECT

private slots:
    void paintsOnlyOnASurface();
};

void TestButtons::paintsOnlyOnASurface() {
    // A paint event handed over outside a paint cycle: the painter can't begin on the widget,
    // as when the screen's surface is missing. Nothing may be drawn, and nothing may crash.
    platform::GraphicalButton picture;
    picture.setPicture(platform::Picture(QStringLiteral(":/nessuna.png"), QSize(32, 32), {}, {}));
    picture.setText(QStringLiteral("7"));
    platform::StandardButton text(QStringLiteral("Lancia"));
    for (QWidget* button : {static_cast<QWidget*>(&picture), static_cast<QWidget*>(&text)}) {
        button->resize(75, 75);
        QPaintEvent ev(button->rect());
        QTest::ignoreMessage(QtWarningMsg, "QWidget::paintEngine: Should no longer be called");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QPainter::begin: "));
        QCoreApplication::sendEvent(button, &ev);
    }
    // The same buttons on a surface: painted.
    for (QWidget* button : {static_cast<QWidget*>(&picture), static_cast<QWidget*>(&text)}) {
        QImage image(75, 75, QImage::Format_RGB32);
        image.fill(Qt::black);
        button->render(&image);
        QVERIFY(image.pixel(37, 5) != qRgb(0, 0, 0));
    }
}

QTEST_MAIN(TestButtons)
#include "test_buttons.moc"

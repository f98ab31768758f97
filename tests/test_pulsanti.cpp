// The buttons of the platform layer paint only through a painter that began: where the window
// system gives no surface (an 8-bit screen, for one), a paint asks for nothing more.

#include "platform/widgets/graphical_button.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/standard_button.h"

#include <QPaintEvent>
#include <QtTest>

class TestPulsanti : public QObject {
    Q_OBJECT

private slots:
    void dipingeSoloSuUnaSuperficie();
};

void TestPulsanti::dipingeSoloSuUnaSuperficie() {
    // A paint event handed over outside a paint cycle: the painter can't begin on the widget,
    // as when the screen's surface is missing. Nothing may be drawn, and nothing may crash.
    platform::GraphicalButton figura;
    figura.setPicture(platform::Picture(QStringLiteral(":/nessuna.png"), QSize(32, 32), {}, {}));
    figura.setText(QStringLiteral("7"));
    platform::StandardButton testo(QStringLiteral("Lancia"));
    for (QWidget* pulsante : {static_cast<QWidget*>(&figura), static_cast<QWidget*>(&testo)}) {
        pulsante->resize(75, 75);
        QPaintEvent evento(pulsante->rect());
        QTest::ignoreMessage(QtWarningMsg, "QWidget::paintEngine: Should no longer be called");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QPainter::begin: "));
        QCoreApplication::sendEvent(pulsante, &evento);
    }
    // The same buttons on a surface: painted.
    for (QWidget* pulsante : {static_cast<QWidget*>(&figura), static_cast<QWidget*>(&testo)}) {
        QImage immagine(75, 75, QImage::Format_RGB32);
        immagine.fill(Qt::black);
        pulsante->render(&immagine);
        QVERIFY(immagine.pixel(37, 5) != qRgb(0, 0, 0));
    }
}

QTEST_MAIN(TestPulsanti)
#include "test_pulsanti.moc"

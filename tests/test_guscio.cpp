// Start-up, the start screen, changing boards, and the information and exit questions.

#include "banco_prova.h"
#include "partita_scritta.h"
#include "platform/graphical_button.h"
#include "platform/modal_message_box.h"
#include "platform/screens.h"
#include "race/form_es.h"
#include "race/tema.h"
#include "shell/apertura_tavole.h"
#include "shell/form_avvio.h"
#include "shell/modulo1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>
#include <QtTest>

#include <cmath>

using namespace prova;

namespace {

// Lets the screens that closed really go away.
void eliminaChiusi() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget*> schermiAperti() {
    return platform::openScreens();
}

FormEs* tavolaAperta() {
    const auto aperti = schermiAperti();
    return aperti.size() == 1 ? qobject_cast<FormEs*>(aperti.first()) : nullptr;
}

void chiudiTutto() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->close();
    }
    QCoreApplication::processEvents();
    eliminaChiusi();
}

// Opens board c as "Avvio" would, with the new race's two draws scripted: red moves first.
FormEs* apri(Banco& banco, int c) {
    banco.estrai(0, 18);
    banco.estrai(1, 2);
    return ApriTavola(c, nullptr);
}

// The native windows of the program; a menu bar's own popup belongs to its board.
QList<QWidget*> finestre() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() != Qt::Popup) {
            out << w;
        }
    }
    return out;
}

// The screens that exist, shown or closing.
QList<QWidget*> schermi() {
    QWidget* finestra = platform::screenWindow();
    return finestra ? finestra->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                    : QList<QWidget*>();
}

QString nomiDeiSchermi() {
    QStringList nomi;
    for (QWidget* w : schermi()) {
        nomi << QString::fromLatin1(w->metaObject()->className()) + ":" + w->objectName();
    }
    return nomi.join(", ");
}

} // namespace

class TestGuscio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { chiudiTutto(); }

    void avvioEOrdineDelleEstrazioni();
    void avvioSceglieLaTavola_data();
    void avvioSceglieLaTavola();
    void schermoDiAvvio();
    void immaginiPronteDopoLoSchermoDiAvvio();
    void nuovoSegueLaTabella_data();
    void nuovoSegueLaTabella();
    void nuovoHaLeProbabilitaDellaTabella();
    void nuovoLasciaLaCorsaSenzaDomande();
    void sostituzioneMostraPrimaLaNuova();
    void rotazioniNonAccumulano();
    void iconaDellaFinestra();
    void informazioni();
    void uscita_data();
    void uscita();
    void chiusuraDalDesktopSenzaDomanda();
    void domandaDiUscitaSoloSiONo();
    void bottoniNellaLinguaDelDesktop();
};

void TestGuscio::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestGuscio::avvioEOrdineDelleEstrazioni() {
    Banco banco;
    banco.registro.valori = {0.0,  // the start screen's colour: position 1, #FFC0C0
                             0.5,  // the board: 3
                             0.99, // the board's colour: position 18, #FF00FF
                             0.7}; // the first mover: red
    Modulo1::Main();
    auto* avvio = qobject_cast<FormAvvio*>(schermiAperti().value(0));
    QVERIFY(avvio);
    QCOMPARE(avvio->palette().color(QPalette::Window), QColor(0xFFC0C0));
    // One full-screen window without frame holds the screens.
    QWidget* finestra = platform::screenWindow();
    QVERIFY(finestra && finestra->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(finestra->geometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(avvio->geometry(), finestra->rect());

    QPointer<FormAvvio> chiuso = avvio;
    QTest::mouseClick(avvio->Command1(), Qt::LeftButton);
    eliminaChiusi();
    QVERIFY(chiuso.isNull()); // the start screen is gone for good

    FormEs* tavola = tavolaAperta();
    QVERIFY(tavola);
    QCOMPARE(tavola->numeroTavola(), 3);
    QCOMPARE(tavola->corsa().vista().sfondo, Rgb(0xFF00FF));
    QCOMPARE(tavola->corsa().TurnoRosso(), Corsa::Vero);

    // Then a roll and a "Nuovo": number and sign; board number, colour and first mover.
    banco.estrai(2, 6);
    banco.estrai(0, 3);
    tavola->corsa().EseguiLancio();
    banco.estrai(0, 5);
    banco.estrai(0, 18);
    banco.estrai(0, 2);
    tavola->MenuNuovo()->trigger();
    eliminaChiusi();
    QCOMPARE(tavolaAperta()->numeroTavola(), 1);
    QCOMPARE(banco.conPrefissi({"seme", "estrai"}),
             QStringList({"seme", "estrai 18", "estrai 5", "estrai 18", "estrai 2", "estrai 6",
                          "estrai 3", "estrai 5", "estrai 18", "estrai 2"}));
    QVERIFY(!banco.registro.esaurito);
}

void TestGuscio::avvioSceglieLaTavola_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("tavola");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just below 0.2") << std::nextafter(0.2, 0.0) << 1;
    QTest::newRow("0.2") << 0.2 << 2;
    QTest::newRow("0.4") << 0.4 << 3;
    QTest::newRow("0.6") << 0.6 << 4;
    QTest::newRow("0.8") << 0.8 << 5;
    QTest::newRow("largest below 1") << std::nextafter(1.0, 0.0) << 5;
}

void TestGuscio::avvioSceglieLaTavola() {
    QFETCH(double, r);
    Banco banco;
    banco.registro.valori = {0.0, r, 0.0, 0.0};
    Modulo1::Main();
    auto* avvio = qobject_cast<FormAvvio*>(schermiAperti().value(0));
    QVERIFY(avvio);
    avvio->Command1()->click();
    eliminaChiusi();
    QVERIFY(tavolaAperta());
    QTEST(tavolaAperta()->numeroTavola(), "tavola");
}

void TestGuscio::schermoDiAvvio() {
    Banco banco;
    banco.registro.valori = {9.5 / 18}; // position 10: green on the start screen
    auto* avvio = new FormAvvio;
    QCOMPARE(avvio->palette().color(QPalette::Window), QColor(0x00C000));
    QCOMPARE(avvio->Label2(0)->text(), QString("Pirolenta"));
    QCOMPARE(avvio->Label2(0)->geometry(), QRect(96, 48, 481, 241));
    QCOMPARE(avvio->Label2(0)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(avvio->Label2(1)->text(), QString("Calvestri"));
    QCOMPARE(avvio->Label2(1)->geometry(), QRect(176, 24, 329, 57));
    QCOMPARE(avvio->Command1()->text(), QString("Avvio"));
    QCOMPARE(avvio->Command1()->geometry(), QRect(216, 320, 225, 81));
    QVERIFY(!avvio->Command1()->picture().isNull());
    for (QLabel* l : {avvio->Label2(0), avvio->Label2(1)}) {
        QVERIFY(!l->autoFillBackground()); // drawn straight on the background
        QVERIFY(l->font().bold());
    }
    delete avvio;
}

void TestGuscio::immaginiPronteDopoLoSchermoDiAvvio() {
    QPixmapCache::clear();
    Banco banco;
    banco.registro.valori = {0.0};
    auto* avvio = new FormAvvio;
    for (int n = 1; n <= NumeroTavole; ++n) {
        QVERIFY2(!Tema(n).pronta(), qPrintable(QString::number(n))); // not before it shows
    }
    avvio->Show();
    QVERIFY(QTest::qWaitForWindowExposed(platform::screenWindow()));
    // Once on show, while the pupil reaches for "Avvio", every board's pictures get decoded.
    QTRY_VERIFY(Tema(1).pronta() && Tema(2).pronta() && Tema(3).pronta() && Tema(4).pronta() &&
                Tema(5).pronta());
}

void TestGuscio::nuovoSegueLaTabella_data() {
    QTest::addColumn<int>("corrente");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("aperta");
    const int tabella[5][5] = {
        {2, 2, 3, 4, 5}, {1, 3, 3, 4, 5}, {1, 2, 4, 4, 5}, {1, 2, 3, 5, 5}, {1, 2, 3, 4, 1}};
    for (int c = 1; c <= 5; ++c) {
        for (int n = 1; n <= 5; ++n) {
            QTest::addRow("FormEs%d, n = %d", c, n) << c << n << tabella[c - 1][n - 1];
        }
    }
}

void TestGuscio::nuovoSegueLaTabella() {
    QFETCH(int, corrente);
    QFETCH(int, n);
    QFETCH(int, aperta);
    Banco banco;
    FormEs* tavola = apri(banco, corrente);
    banco.estrai(n - 1, 5);
    banco.estrai(0, 18);
    banco.estrai(0, 2);
    tavola->MenuNuovo()->trigger();
    eliminaChiusi();
    QVERIFY(tavolaAperta());
    QCOMPARE(tavolaAperta()->numeroTavola(), aperta);
    QVERIFY(aperta != corrente);
}

void TestGuscio::nuovoHaLeProbabilitaDellaTabella() {
    Banco banco;
    banco.seme(77);
    constexpr int N = 50000;
    for (int c = 1; c <= 5; ++c) {
        int conta[6] = {};
        for (int i = 0; i < N; ++i) {
            ++conta[TavolaDaAprire(c, Estrai(5) + 1)];
        }
        QCOMPARE(conta[c], 0);
        for (int b = 1; b <= 5; ++b) {
            if (b == c) {
                continue;
            }
            // 2/5 for the board after the current one, 1/5 for the others; 6 deviations apart.
            const double p = b == c % 5 + 1 ? 0.4 : 0.2;
            const double margine = 6 * std::sqrt(N * p * (1 - p));
            QVERIFY2(
                std::abs(conta[b] - N * p) < margine,
                qPrintable(QString("from %1 to %2: %3 of %4").arg(c).arg(b).arg(conta[b]).arg(N)));
        }
    }
}

void TestGuscio::nuovoLasciaLaCorsaSenzaDomande() {
    Banco banco;
    FormEs* tavola = apri(banco, 2);
    giocaMosse(banco, azioniDi(tavola->corsa()), "L40 C4 L30 C3 L20");
    banco.estrai(4, 5); // board 5
    banco.estrai(0, 18);
    banco.estrai(0, 2); // green first
    tavola->MenuNuovo()->trigger();
    eliminaChiusi();
    FormEs* nuova = tavolaAperta();
    QVERIFY(nuova);
    QCOMPARE(nuova->numeroTavola(), 5);
    QVERIFY(banco.registro.messaggi.isEmpty());
    const VistaCorsa& v = nuova->corsa().vista();
    QCOMPARE(caselleColorate(v), QString());
    QVERIFY(v.lancioAbilitato && v.gettoneRossoVisibile && v.gettoneVerdeVisibile);
    QCOMPARE(v.dadoSegno + v.dadoNumero, QString());
    QCOMPARE(v.coloreDadi, colori::Verde);
    QCOMPARE(nuova->corsa().PosRosso() + nuova->corsa().PosVerde(), 0);
}

void TestGuscio::sostituzioneMostraPrimaLaNuova() {
    Banco banco;
    FormEs* vecchia = apri(banco, 1);
    QList<QWidget*> apertiAllaChiusura;
    struct Spia : QObject {
        QList<QWidget*>* aperti;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Close) {
                *aperti = schermiAperti();
            }
            return false;
        }
    } spia;
    spia.aperti = &apertiAllaChiusura;
    vecchia->installEventFilter(&spia);
    QPointer<FormEs> vecchiaPtr = vecchia;

    banco.estrai(3, 5);
    banco.estrai(0, 18);
    banco.estrai(0, 2);
    vecchia->MenuNuovo()->trigger();
    // While the old board closes, the new one is already on the screen beside it.
    QCOMPARE(apertiAllaChiusura.size(), 2);
    eliminaChiusi();
    QVERIFY(vecchiaPtr.isNull());
    QCOMPARE(schermiAperti().size(), 1);
    QVERIFY2(schermi().size() == 1, qPrintable(nomiDeiSchermi()));
    QCOMPARE(finestre().size(), 1); // the replacement built no new window
}

void TestGuscio::rotazioniNonAccumulano() {
    Banco banco;
    banco.seme(5);
    FormEs* tavola = ApriTavola(1, nullptr);
    auto ruota = [&](int volte) {
        for (int i = 0; i < volte; ++i) {
            tavola->MenuNuovo()->trigger();
            eliminaChiusi();
            tavola = tavolaAperta();
            QVERIFY(tavola);
        }
    };
    ruota(2);
    const auto dopoDue = QApplication::allWidgets().size();
    ruota(198);
    QCOMPARE(QApplication::allWidgets().size(), dopoDue);
    QVERIFY2(schermi().size() == 1, qPrintable(nomiDeiSchermi()));
}

void TestGuscio::iconaDellaFinestra() {
    const auto icona = [] {
        return platform::screenWindow()->windowIcon().pixmap(32).toImage().convertToFormat(
            QImage::Format_ARGB32);
    };
    const QImage dado = immagineDado().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage smiley = immagineSmiley().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(dado != smiley);

    Banco banco;
    banco.registro.valori = {0.0};
    auto* avvio = new FormAvvio;
    avvio->Show();
    QCOMPARE(icona(), dado);

    FormEs* tavola = apri(banco, 2);
    avvio->close();
    QCoreApplication::processEvents();
    eliminaChiusi();
    QCoreApplication::processEvents();
    QCOMPARE(icona(), smiley);

    // Board after board, the window keeps the boards' icon.
    banco.estrai(3, 5);
    banco.estrai(0, 18);
    banco.estrai(0, 2);
    tavola->MenuNuovo()->trigger();
    QCoreApplication::processEvents();
    eliminaChiusi();
    QCoreApplication::processEvents();
    QVERIFY(tavolaAperta());
    QCOMPARE(icona(), smiley);
}

void TestGuscio::informazioni() {
    Banco banco;
    FormEs* tavola = apri(banco, 4);
    giocaMosse(banco, azioniDi(tavola->corsa()), "L40 C4 L20");
    const VistaCorsa prima = tavola->corsa().vista();
    const int eventiPrima = banco.registro.eventi.size();

    tavola->MenuInformazioni()->trigger();

    QCOMPARE(banco.registro.messaggi.size(), 1);
    const auto& m = banco.registro.messaggi.first();
    QCOMPARE(m.testo, QString("Morvantelli  \r\n ----------------------- \r\n") + Modulo1::SitoWeb +
                          "\r\nmail: " + Modulo1::IndirizzoMail);
    QCOMPARE(m.testo.split("\r\n").size(), 4);
    QCOMPARE(m.flags, 64);
    QCOMPARE(m.titolo, QString("Trevalo"));
    QVERIFY(tavola->corsa().vista() == prima);
    QCOMPARE(banco.registro.eventi.size(), eventiPrima + 1); // the message, nothing else
}

void TestGuscio::uscita_data() {
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("fine");
    QTest::newRow("No: the race goes on") << int(platform::MsgResult::No) << false;
    QTest::newRow("Yes: the program ends") << int(platform::MsgResult::Yes) << true;
}

void TestGuscio::uscita() {
    QFETCH(int, risposta);
    QFETCH(bool, fine);
    Banco banco;
    FormEs* tavola = apri(banco, 3);
    giocaMosse(banco, azioniDi(tavola->corsa()), "L20 C2 L30");
    const VistaCorsa prima = tavola->corsa().vista();
    const qint16 turno = tavola->corsa().TurnoRosso();
    banco.registro.risposte = {risposta};
    banco.registro.eventi.clear();

    tavola->mnuEsci()->trigger();

    QCOMPARE(banco.registro.messaggi.size(), 1);
    const auto& m = banco.registro.messaggi.first();
    QCOMPARE(m.testo, QString("Vuoi uscire dal programma?"));
    QCOMPARE(m.flags, 36);
    QCOMPARE(m.titolo, QString("Trevalo"));
    QCOMPARE(banco.registro.eventi.contains("fine"), fine);
    QCOMPARE(banco.registro.eventi.size(), fine ? 2 : 1);
    QVERIFY(tavola->corsa().vista() == prima);
    QCOMPARE(tavola->corsa().TurnoRosso(), turno);
}

void TestGuscio::chiusuraDalDesktopSenzaDomanda() {
    Banco banco;
    QPointer<FormEs> tavola = apri(banco, 1);
    platform::screenWindow()->close(); // e.g. the desktop's close-window key
    QCoreApplication::processEvents();
    eliminaChiusi();
    QVERIFY(banco.registro.messaggi.isEmpty());
    QVERIFY(tavola.isNull());
    QVERIFY(finestre().isEmpty());

    // A last screen that goes by itself takes the window with it.
    apri(banco, 2)->close();
    eliminaChiusi();
    QCoreApplication::processEvents();
    eliminaChiusi();
    QVERIFY(finestre().isEmpty());
}

void TestGuscio::domandaDiUscitaSoloSiONo() {
    // The real box: Escape and a close request leave it open; Enter answers Yes.
    platform::ModalMessageBox box;
    bool apertaDopoEscEChiusura = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
        apertaDopoEscEChiusura = w->isVisible();
        QTest::keyClick(w, Qt::Key_Return);
    });
    QCOMPARE(box.show("Vuoi uscire dal programma?", 36, "Trevalo"), int(platform::MsgResult::Yes));
    QVERIFY(apertaDopoEscEChiusura);

    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        w->button(QMessageBox::No)->click();
    });
    QCOMPARE(box.show("Vuoi uscire dal programma?", 36, "Trevalo"), int(platform::MsgResult::No));

    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Trevalo"));
        QCOMPARE(w->icon(), QMessageBox::Information);
        QTest::keyClick(w, Qt::Key_Escape); // an OK box closes with Escape like any other
    });
    QCOMPARE(box.show(Modulo1::TestoInformazioni(), 64, "Trevalo"), int(platform::MsgResult::Ok));
}

void TestGuscio::bottoniNellaLinguaDelDesktop() {
    QTranslator italiano;
    if (!italiano.load(QLocale(QLocale::Italian), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QSKIP("Qt's Italian translations are not installed");
    }
    QApplication::installTranslator(&italiano);
    QStringList testi;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        testi << w->button(QMessageBox::Yes)->text().remove('&')
              << w->button(QMessageBox::No)->text().remove('&');
        w->button(QMessageBox::No)->click();
    });
    platform::ModalMessageBox().show("Vuoi uscire dal programma?", 36, "Trevalo");
    QApplication::removeTranslator(&italiano);
    QCOMPARE(testi, QStringList({QString::fromUtf8("Sì"), "No"}));
}

QTEST_MAIN(TestGuscio)
#include "test_guscio.moc"

#include "shell/form_avvio.h"

#include "platform/graphical_button.h"
#include "platform/random_source.h"
#include "platform/screens.h"
#include "race/tema.h"
#include "race/twips.h"
#include "services/palette.h"
#include "shell/apertura_tavole.h"

#include <QLabel>
#include <QTimer>

namespace {

// A label drawn straight on the background: no background of its own.
QLabel* etichetta(QWidget* parent, const QString& testo, QRect r, double punti,
                  Qt::Alignment allineamento) {
    auto* l = new QLabel(testo, parent);
    l->setGeometry(r);
    l->setFont(twips::arialGrassetto(punti));
    l->setAlignment(allineamento);
    l->setWordWrap(true); // a long text goes on over further lines; below the box it is cut
    return l;
}

} // namespace

FormAvvio::FormAvvio(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormAvvio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(immagineDado());
    setAutoFillBackground(true);

    sottotitolo_ = etichetta(this, QStringLiteral("Calvestri"), twips::rect(2640, 360, 4935, 855),
                             18, Qt::AlignLeft | Qt::AlignTop);
    sottotitolo_->setObjectName(QStringLiteral("Label2_1"));
    titolo_ = etichetta(this, QStringLiteral("Pirolenta"), twips::rect(1440, 720, 7215, 3615), 72,
                        Qt::AlignHCenter | Qt::AlignTop);
    titolo_->setObjectName(QStringLiteral("Label2_0"));

    avvio_ = new platform::GraphicalButton(this);
    avvio_->setObjectName(QStringLiteral("Command1"));
    avvio_->setGeometry(twips::rect(3240, 4800, 3375, 1215));
    avvio_->setFont(twips::arialGrassetto(14.25));
    avvio_->setText(QStringLiteral("Avvio"));
    avvio_->setPicture(immagineDado());
    connect(avvio_, &QAbstractButton::clicked, this, &FormAvvio::Avvio);

    CaricaColori();
}

void FormAvvio::CaricaColori() {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(palette::estraiColore(palette::ColoriAvvio)));
    setPalette(p);
}

void FormAvvio::Show() {
    platform::showScreen(this);
    avvio_->setFocus();
}

void FormAvvio::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!giaDipinta_) {
        // The screen is on show and the pupil has yet to reach "Avvio": time to decode the
        // boards' pictures, one board per turn of the event loop so that a click never waits.
        giaDipinta_ = true;
        QTimer::singleShot(0, this, [this] { preparaTavola(1); });
    }
}

void FormAvvio::preparaTavola(int numeroTavola) {
    Tema(numeroTavola).prepara();
    if (numeroTavola < NumeroTavole) {
        QTimer::singleShot(0, this, [this, numeroTavola] { preparaTavola(numeroTavola + 1); });
    }
}

void FormAvvio::Avvio() {
    ApriTavola(Estrai(5) + 1, this);
}

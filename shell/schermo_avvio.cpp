#include "shell/schermo_avvio.h"

#include "platform/core/system.h"
#include "platform/widgets/graphical_button.h"
#include "race/board/tema.h"
#include "race/board/twips.h"
#include "services/colori.h"
#include "services/palette.h"
#include "shell/apertura_tavole.h"

#include <QLabel>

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

// The object names are the handles that the tests and the outside drivers find the controls by.
SchermoAvvio::SchermoAvvio(const SistemaEFinestra& gioco, QWidget* parent)
    : QWidget(parent), gioco_(gioco) {
    setObjectName(QStringLiteral("FormAvvio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(iconaFinestra(immagineDado()));
    setAutoFillBackground(true);

    sottotitolo_ =
        etichetta(this, QStringLiteral("Calvestri"), twips::rettangolo(2640, 360, 4935, 855), 18,
                  Qt::AlignLeft | Qt::AlignTop);
    sottotitolo_->setObjectName(QStringLiteral("Label2_1"));
    titolo_ = etichetta(this, QStringLiteral("Pirolenta"), twips::rettangolo(1440, 720, 7215, 3615),
                        72, Qt::AlignHCenter | Qt::AlignTop);
    titolo_->setObjectName(QStringLiteral("Label2_0"));

    avvio_ = new platform::GraphicalButton(this);
    avvio_->setObjectName(QStringLiteral("Command1"));
    avvio_->setGeometry(twips::rettangolo(3240, 4800, 3375, 1215));
    avvio_->setFont(twips::arialGrassetto(14.25));
    avvio_->setText(QStringLiteral("Avvio"));
    avvio_->setPicture(immagineDado());
    avvio_->setFaceColour(colori::FacciaPulsante);
    connect(avvio_, &QAbstractButton::clicked, this, &SchermoAvvio::apriTavolaACaso);
    setFocusProxy(avvio_);

    estraiSfondo();
}

void SchermoAvvio::estraiSfondo() {
    QPalette p = palette();
    p.setColor(QPalette::Window,
               QColor::fromRgb(palette::estraiColore(gioco_.sistema.random, palette::ColoriAvvio)));
    setPalette(p);
}

void SchermoAvvio::apriTavolaACaso() {
    apriTavola(estraiTavola(gioco_.sistema.random), this, gioco_);
}

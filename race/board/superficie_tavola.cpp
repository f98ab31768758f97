#include "race/board/superficie_tavola.h"

#include "platform/widgets/bevel.h"
#include "race/board/layout_tavola.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The start box as a screen reader sees it: a button that draws nothing and takes neither the
// mouse (the surface does) nor the keyboard (a label on the board takes no focus).
class PartenzaPerLettore final : public QAbstractButton {
public:
    explicit PartenzaPerLettore(QWidget* parent) : QAbstractButton(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

QLabel* pedinaPerLettore(QWidget* parent, const QString& nome, QRect dove) {
    auto* l = new QLabel(parent);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setAccessibleName(nome);
    l->setGeometry(dove);
    return l;
}

// Everything the cube edges can touch, round caps included.
QRect zonaSpigoli() {
    static const QRect zona = [] {
        QRect r;
        for (const QLine& l : layout_tavola::spigoli()) {
            r |= QRect(l.p1(), l.p2()).normalized();
        }
        const int margine = layout_tavola::SpessoreSpigoli;
        return r.adjusted(-margine, -margine, margine, margine);
    }();
    return zona;
}

} // namespace

SuperficieTavola::SuperficieTavola(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Made before the buttons, so that they lie beneath them all.
    partenza_ = new PartenzaPerLettore(this);
    partenza_->setObjectName(QStringLiteral("Label2"));
    partenza_->setAccessibleName(QStringLiteral("Casella di partenza"));
    partenza_->setGeometry(layout_tavola::partenza());
    connect(partenza_, &QAbstractButton::clicked, this, &SuperficieTavola::partenzaCliccata);
    pedinaRossaPerLettore_ =
        pedinaPerLettore(this, QStringLiteral("Pedina rossa"), layout_tavola::pedinaRossa());
    pedinaVerdePerLettore_ =
        pedinaPerLettore(this, QStringLiteral("Pedina verde"), layout_tavola::pedinaVerde());
}

void SuperficieTavola::setSfondo(Rgb colore) {
    if (colore != sfondo_) {
        sfondo_ = colore;
        update();
    }
}

void SuperficieTavola::setPedine(bool rosso, bool verde) {
    if (rosso != rossaInPartenza_ || verde != verdeInPartenza_) {
        rossaInPartenza_ = rosso;
        verdeInPartenza_ = verde;
        pedinaRossaPerLettore_->setVisible(rosso);
        pedinaVerdePerLettore_->setVisible(verde);
        update(layout_tavola::partenza());
    }
}

void SuperficieTavola::paintEvent(QPaintEvent* event) {
    using namespace layout_tavola;
    QPainter p(this);
    p.fillRect(event->rect(), QColor::fromRgb(sfondo_));

    // From the bottom up: start box, dice panel, cube edges, tokens.
    p.fillRect(partenza(), Qt::white);
    platform::paintSunkenPanel(p, pannello(), palette(), Qt::white);

    // Stroking the thick edges is the dearest part of this paint: skip it when only some
    // other part of the board is being repainted (a button beside it, a token).
    if (event->rect().intersects(zonaSpigoli())) {
        p.setPen(QPen(palette().color(QPalette::WindowText), SpessoreSpigoli, Qt::SolidLine,
                      Qt::RoundCap));
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const QLine& l : spigoli()) {
            p.drawLine(l);
        }
    }
    if (rossaInPartenza_) {
        p.fillRect(layout_tavola::pedinaRossa(), QColor::fromRgb(colori::Rosso));
    }
    if (verdeInPartenza_) {
        p.fillRect(layout_tavola::pedinaVerde(), QColor::fromRgb(colori::Verde));
    }
}

void SuperficieTavola::mousePressEvent(QMouseEvent* event) {
    premutoSullaPartenza_ = event->button() == Qt::LeftButton &&
                            layout_tavola::partenza().contains(event->position().toPoint());
}

void SuperficieTavola::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = premutoSullaPartenza_ && event->button() == Qt::LeftButton &&
                       layout_tavola::partenza().contains(event->position().toPoint());
    premutoSullaPartenza_ = false;
    if (click) {
        emit partenzaCliccata();
    }
}

#include "race/board/superficie_tavola.h"

#include "platform/widgets/bevel.h"
#include "race/board/layout_tavola.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The start box as a screen reader and the keyboard meet it: a button that takes no mouse (the
// surface does), comes last with Tab and is pressed with Space or Enter. It draws only the
// focus mark of the board's buttons, while it has the focus.
class PartenzaPerLettore final : public QAbstractButton {
public:
    explicit PartenzaPerLettore(QWidget* parent) : QAbstractButton(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (hasFocus()) {
            QPainter p(this);
            p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(4, 4, -5, -5));
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
};

// Which tokens stand in the start box, said with the box: a keyboard meets them there.
QString pedineDette(bool rossa, bool verde) {
    return rossa && verde ? QStringLiteral("pedina rossa e pedina verde")
           : rossa        ? QStringLiteral("pedina rossa")
           : verde        ? QStringLiteral("pedina verde")
                          : QStringLiteral("vuota");
}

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
    partenza_->setAccessibleDescription(pedineDette(rossaInPartenza_, verdeInPartenza_));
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
        partenza_->setAccessibleDescription(pedineDette(rosso, verde));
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

#include "race/board/superficie_tavola.h"

#include "platform/widgets/bevel.h"
#include "race/board/layout_tavola.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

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
}

void SuperficieTavola::setSfondo(Rgb colore) {
    if (colore != sfondo_) {
        sfondo_ = colore;
        update();
    }
}

void SuperficieTavola::setGettoni(bool rosso, bool verde) {
    if (rosso != rosso_ || verde != verde_) {
        rosso_ = rosso;
        verde_ = verde;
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
    if (rosso_) {
        p.fillRect(layout_tavola::gettoneRosso(), QColor::fromRgb(colori::Rosso));
    }
    if (verde_) {
        p.fillRect(layout_tavola::gettoneVerde(), QColor::fromRgb(colori::Verde));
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

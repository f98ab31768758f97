#pragma once

#include "services/colori.h"

#include <QWidget>

class QAbstractButton;
class QLabel;

// The client area of a board. It paints what lies beneath the buttons (the start box, the dice
// panel, the cube edges and the two tokens) on the background colour, and turns a click on the
// start box, tokens included, into partenzaCliccata(). The buttons are its children. For a
// screen reader the start box and the tokens are there too, as invisible children of their
// own beneath the buttons: "Casella di partenza", which it can press and which says which
// tokens stand in it, and the tokens while they stand there. The keyboard reaches the start box
// too, after the buttons.
class SuperficieTavola : public QWidget {
    Q_OBJECT

public:
    explicit SuperficieTavola(QWidget* parent = nullptr);

    void setSfondo(Rgb colore);
    Rgb sfondo() const { return sfondo_; }
    // Which tokens stand in the start box.
    void setPedine(bool rosso, bool verde);
    bool pedinaRossaInPartenza() const { return rossaInPartenza_; }
    bool pedinaVerdeInPartenza() const { return verdeInPartenza_; }
    QAbstractButton* casellaDiPartenza() const { return partenza_; }

signals:
    // A click (press and release) on the start box.
    void partenzaCliccata();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAbstractButton* partenza_ = nullptr;
    QLabel* pedinaRossaPerLettore_ = nullptr;
    QLabel* pedinaVerdePerLettore_ = nullptr;
    Rgb sfondo_ = colori::SfondoIniziale;
    bool rossaInPartenza_ = true;
    bool verdeInPartenza_ = true;
    bool premutoSullaPartenza_ = false;
};

#pragma once

#include "shell/sistema_e_finestra.h"

#include <QWidget>

class QLabel;
namespace platform {
class GraphicalButton;
}

// The start screen: the title, a subtitle and "Avvio", which opens a board drawn at random and
// closes this screen for good. The screen deletes itself when it closes.
class SchermoAvvio : public QWidget {
    Q_OBJECT

public:
    // Building the screen draws its background colour, before it is first shown.
    explicit SchermoAvvio(const SistemaEFinestra& gioco, QWidget* parent = nullptr);

    QLabel* titolo() const { return titolo_; }
    QLabel* sottotitolo() const { return sottotitolo_; }
    platform::GraphicalButton* bottoneAvvio() const { return avvio_; }

private:
    void estraiSfondo();
    void apriTavolaACaso();

    SistemaEFinestra gioco_;
    QLabel* titolo_ = nullptr;
    QLabel* sottotitolo_ = nullptr;
    platform::GraphicalButton* avvio_ = nullptr;
};

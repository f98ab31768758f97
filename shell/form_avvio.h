#pragma once

#include "shell/contesto.h"

#include <QWidget>

class QLabel;
namespace platform {
class GraphicalButton;
}

// The start screen: the title, a subtitle and "Avvio", which opens a board drawn at random and
// closes this screen for good. The screen deletes itself when it closes.
class FormAvvio : public QWidget {
    Q_OBJECT

public:
    // Loading the screen draws its background colour, before it is first shown.
    explicit FormAvvio(const Contesto& contesto, QWidget* parent = nullptr);

    QLabel* Label2(int i) const { return i == 0 ? titolo_ : sottotitolo_; }
    platform::GraphicalButton* Command1() const { return avvio_; }

private:
    void CaricaColori();
    void Avvio();

    Contesto contesto_;
    QLabel* titolo_ = nullptr;
    QLabel* sottotitolo_ = nullptr;
    platform::GraphicalButton* avvio_ = nullptr;
};

#pragma once

#include <QWidget>

class QLabel;
namespace platform {
class GraphicalButton;
}

// The start screen: the title, a subtitle and "Avvio", which opens a board drawn at random and
// closes this screen for good. The window deletes itself when it closes.
class FormAvvio : public QWidget {
    Q_OBJECT

public:
    // Loading the screen draws its background colour, before it is first shown.
    explicit FormAvvio(QWidget* parent = nullptr);

    void Show();

    QLabel* Label2(int i) const { return i == 0 ? titolo_ : sottotitolo_; }
    platform::GraphicalButton* Command1() const { return avvio_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CaricaColori();
    void preparaTavola(int numeroTavola);
    void Avvio();

    QLabel* titolo_ = nullptr;
    QLabel* sottotitolo_ = nullptr;
    platform::GraphicalButton* avvio_ = nullptr;
    bool giaDipinta_ = false;
};

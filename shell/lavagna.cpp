#include "shell/lavagna.h"

#include "race/board/layout_tavola.h"

#include <QApplication>
#include <QByteArray>
#include <QMenuBar>
#include <QScreen>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Whether a side of the screen of `lato` pixels comes back whole at the factor altroLato / n,
// which makes the other side exactly n logical pixels. Qt rounds the screen's size in logical
// pixels to the nearest whole one, and a window of that size back to the nearest whole pixel:
// the round trip must land on `lato` itself. One pixel short leaves the screen's last column or
// row unpainted; one pixel over makes the window wider (or taller) than the screen. The side's
// logical size must not fall on a half either, where the rounding could go both ways.
bool copre(qint64 lato, qint64 altroLato, qint64 n) {
    const qint64 resto = lato * n % altroLato; // lato / (altroLato / n), in altroLato-ths
    if (2 * resto == altroLato) {
        return false;
    }
    const qint64 logici = (2 * lato * n + altroLato) / (2 * altroLato); // rounded
    return 2 * std::abs(logici * altroLato - lato * n) < n;             // back within half a pixel
}

// The largest factor altroLato / n, not above massimo, at which `lato` comes back whole; 0 if
// none comes within a few steps.
double coprente(int lato, int altroLato, double massimo) {
    const qint64 primo = std::max<qint64>(1, qint64(std::ceil(altroLato / massimo - 1e-9)));
    for (qint64 n = primo; n < primo + 64; ++n) {
        if (copre(lato, altroLato, n)) {
            return double(altroLato) / double(n);
        }
    }
    return 0;
}

// An environment variable that the platform uses up when it starts (the launcher's startup
// notification on X11 and its activation token on Wayland), set again as it was for the
// application that shows the window.
class VariabileConservata {
public:
    explicit VariabileConservata(const char* nome)
        : nome_(nome), impostata_(qEnvironmentVariableIsSet(nome)), valore_(qgetenv(nome)) {}
    ~VariabileConservata() {
        if (impostata_) {
            qputenv(nome_, valore_);
        } else {
            qunsetenv(nome_);
        }
    }
    VariabileConservata(const VariabileConservata&) = delete;
    VariabileConservata& operator=(const VariabileConservata&) = delete;

private:
    const char* nome_;
    bool impostata_;
    QByteArray valore_;
};

// The board's design area in logical pixels, menu bar included, and the primary screen, as an
// application made now sees them.
struct Misure {
    QSize progetto;
    QSize pixelSchermo; // the screen's own pixels
    double densita = 1; // the desktop's scale: the screen's pixels to a logical one
};

Misure misura(int argc, char** argv) {
    const VariabileConservata avvio("DESKTOP_STARTUP_ID");
    const VariabileConservata attivazione("XDG_ACTIVATION_TOKEN");
    // Qt takes its own options out of the arguments it is given: it is given a copy, so that
    // the program's application finds them all again.
    std::vector<char*> copia(argv, argv + argc);
    copia.push_back(nullptr);
    int quanti = argc;
    const QApplication misuratrice(quanti, copia.data());
    // The menu bar as the board has it: the same style, the desktop's menu font.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMenuBar barra;
    barra.addAction(QStringLiteral("Nuovo"));
    Misure m{layout_tavola::AreaProgetto + QSize(0, barra.sizeHint().height()), {}, 1};
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        m.densita = schermo->devicePixelRatio();
        m.pixelSchermo = (QSizeF(schermo->geometry().size()) * m.densita).toSize();
    }
    return m;
}

} // namespace

double fattoreLavagna(QSize schermo, QSize progetto) {
    if (schermo.isEmpty() || progetto.isEmpty()) {
        return 1.0;
    }
    const double massimo = std::min(double(schermo.width()) / progetto.width(),
                                    double(schermo.height()) / progetto.height());
    const double f = std::max(coprente(schermo.width(), schermo.height(), massimo),
                              coprente(schermo.height(), schermo.width(), massimo));
    return f > 0 ? f : massimo;
}

void ingrandisciPerLaLavagna(int argc, char** argv) {
    // A scale the user set would only change the size that this one makes fill the screen.
    qunsetenv("QT_SCALE_FACTOR");
    const Misure m = misura(argc, argv);
    // Qt multiplies the desktop's own scale by this one: together they make the factor.
    qputenv("QT_SCALE_FACTOR",
            QByteArray::number(fattoreLavagna(m.pixelSchermo, m.progetto) / m.densita, 'g', 17));
}

#include "shell/applicazione.h"
#include "shell/modulo1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PreparaApplicazione(app);
    Modulo1::Main();
    return QApplication::exec();
}

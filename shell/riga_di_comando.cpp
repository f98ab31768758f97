#include "shell/riga_di_comando.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QString OpzioneLavagna = QStringLiteral("--lavagna");

bool chiedeAiuto(const QString& a) {
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

} // namespace

RigaDiComando leggiRigaDiComando(const QStringList& argomenti) {
    RigaDiComando riga;
    for (const QString& a : argomenti) {
        riga.lavagna = riga.lavagna || a == OpzioneLavagna;
        riga.aiuto = riga.aiuto || chiedeAiuto(a);
    }
    return riga;
}

QString argomentoSconosciuto(const QStringList& rimasti) {
    for (qsizetype i = 1; i < rimasti.size(); ++i) {
        if (rimasti.at(i) != OpzioneLavagna && !chiedeAiuto(rimasti.at(i))) {
            return rimasti.at(i);
        }
    }
    return {};
}

QString usoDelProgramma() {
    return QStringLiteral("Uso: trevalo [--lavagna]\n"
                          "Una gara lungo un percorso di figure con addizioni e sottrazioni.\n"
                          "\n"
                          "  --lavagna   tutto il gioco ingrandito fino a riempire lo schermo,\n"
                          "              per la lavagna interattiva\n"
                          "  -h, --help  mostra questo aiuto\n"
                          "\n"
                          "man trevalo per le regole del gioco.\n");
}

RigaDiComando leggiRigaDiComando(int argc, char** argv) {
    QStringList argomenti;
    for (int i = 1; i < argc; ++i) {
        argomenti << QString::fromLocal8Bit(argv[i]);
    }
    return leggiRigaDiComando(argomenti);
}

int mostraUso() {
    std::fputs(usoDelProgramma().toLocal8Bit().constData(), stdout);
    return 0;
}

std::optional<int> rifiutaArgomentiSconosciuti() {
    const QString sconosciuto = argomentoSconosciuto(QCoreApplication::arguments());
    if (sconosciuto.isEmpty()) {
        return std::nullopt;
    }
    std::fprintf(stderr, "trevalo: opzione sconosciuta: %s (trevalo --help per l'uso)\n",
                 sconosciuto.toLocal8Bit().constData());
    return 2;
}

#include "shell/applicazione.h"

#include "race/board/tema.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

void PreparaApplicazione(QApplication& app) {
    // One style everywhere, so that the desktop's theme cannot change the look of the board.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setApplicationName(QStringLiteral("trevalo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trevalo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.trevalo"));
    QApplication::setWindowIcon(iconaFinestra(immagineDado()));

    // Qt's own texts (the message boxes' buttons) in the desktop's language.
    auto* traduzione = new QTranslator(&app);
    if (traduzione->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(traduzione);
    }
}

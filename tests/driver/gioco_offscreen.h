#pragma once

// What the tools share that play the game's screens on Qt's offscreen platform, as the game
// makes them, to tell the drivers of the real program what they will find there
// (trevalo_geometria, trevalo_copione).

#include "platform/core/message_box.h"
#include "platform/core/sound_player.h"

#include <QCoreApplication>
#include <QString>

namespace offscreen {

// Every message box answered at once, and counted.
class MessaggiContati final : public platform::MessageBox {
public:
    platform::MessageAnswer show(const QString&, platform::MessageButtons, platform::MessageKind,
                                 const QString&) override {
        ++mostrati;
        return platform::MessageAnswer::Ok;
    }
    int mostrati = 0;
};

// Nothing sounds.
class Silenzio final : public platform::SoundPlayer {
public:
    void play(const QString&) override {}
};

// The offscreen platform says what it can't do for a window (raise it, size it to its
// content): nothing that changes where things are or what a click does. Left out.
inline void sansAvvisiDellaPiattaforma(QtMsgType tipo, const QMessageLogContext& contesto,
                                       const QString& testo) {
    if (!testo.startsWith(QLatin1String("This plugin does not support"))) {
        qt_message_output(tipo, contesto, testo);
    }
}

// The events a click or a new screen posted, handled.
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

} // namespace offscreen

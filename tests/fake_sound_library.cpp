// A stand-in for the sound library: its player writes down what it was asked to play, and the
// test reads the list back through a second entry.

#include "platform/core/sound_library.h"
#include "platform/core/sound_player.h"

#include <QStringList>
#include <QtGlobal>

namespace {

QStringList& played() {
    static QStringList lista;
    return lista;
}

class Recorder final : public platform::SoundPlayer {
public:
    void play(const QString& path) override { played() << path; }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer* platform_create_sound_player() {
    return new Recorder;
}

// What the players of this library have played, in order.
extern "C" Q_DECL_EXPORT const QStringList* fake_played() {
    return &played();
}

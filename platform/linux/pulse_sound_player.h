#pragma once

#include "platform/audio/wave_file.h"
#include "platform/core/sound_player.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <optional>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_operation;

namespace platform {

// Plays waveform files on the desktop's sound server (PulseAudio, or PipeWire in its place).
// The file is read and checked in full before anything reaches the server; a file that is not a
// sound it can play, or a sound the server refuses, gives the default sound instead. One sound
// at a time: a new request stops the one still playing. Where there is no sound server, a sound
// plays to nobody and nothing else happens.
//
// The player talks to the server on a thread of libpulse's own, so that a request returns at
// once. It connects at its first sound, and connects afresh at the next sound once the server
// has gone: a server that restarts (on resume, on a change of headset, after a crash) plays
// the game's next sound.
class PulseSoundPlayer final : public SoundPlayer {
public:
    explicit PulseSoundPlayer(std::function<void()> defaultSound);
    ~PulseSoundPlayer() override;
    void play(const QString& path) override;

private:
    // Everything below runs under the lock of the server's thread.
    void connect();
    void startPending();
    void stop();
    void refused();
    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void streamWants(pa_stream* stream, size_t bytes, void* self);
    static void streamDrained(pa_stream* stream, int success, void* self);
    // A stream stopped before the server had made it: disconnected once it is made.
    static void abandonedChanged(pa_stream* stream, void*);
    static bool droppedUnanswered(pa_stream* stream);

    std::function<void()> defaultSound_;
    QObject owner_; // on the user-interface thread, where the default sound is played
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::optional<Wave> pending_; // waits for the connection
    pa_stream* stream_ = nullptr;
    pa_operation* drain_ = nullptr;
    Wave playing_; // held until all of it is with the server
    qsizetype written_ = 0;
};

} // namespace platform

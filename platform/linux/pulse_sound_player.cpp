#include "platform/linux/pulse_sound_player.h"

#include "platform/audio/system_sound_player.h"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>

namespace platform {
namespace {

// The sound server's description of the samples: their encoding, rate and channels.
pa_sample_spec sampleFormat(const Wave& wave) {
    pa_sample_spec format{};
    format.format = wave.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    format.rate = quint32(wave.sampleRate);
    format.channels = quint8(wave.channels);
    return format;
}

// Locks the server's thread out for the length of a scope.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

} // namespace

PulseSoundPlayer::PulseSoundPlayer(std::function<void()> defaultSound)
    : defaultSound_(std::move(defaultSound)) {}

PulseSoundPlayer::~PulseSoundPlayer() {
    if (!loop_) {
        return;
    }
    {
        const Locked locked(loop_);
        stop();
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulseSoundPlayer::play(const QString& path) {
    // The sound before goes first, its samples with it, so that a new one never shares the
    // memory with the old.
    if (loop_) {
        const Locked locked(loop_);
        stop();
        pending_.reset();
    }
    std::optional<Wave> wave = readWave(path);
    if (!wave) {
        defaultSound_();
        return;
    }
    if (!loop_) {
        loop_ = pa_threaded_mainloop_new();
        if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
            if (loop_) {
                pa_threaded_mainloop_free(loop_);
                loop_ = nullptr;
            }
            return; // no thread for the server: the sound plays to nobody
        }
    }
    const Locked locked(loop_);
    pending_ = std::move(wave);
    const pa_context_state_t state =
        context_ ? pa_context_get_state(context_) : PA_CONTEXT_TERMINATED;
    if (!PA_CONTEXT_IS_GOOD(state)) {
        connect(); // the first sound, or the server has gone since the last one
    } else if (state == PA_CONTEXT_READY) {
        startPending();
    } // else still connecting: the sound starts once the connection is made
}

void PulseSoundPlayer::connect() {
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_),
                              name.isEmpty() ? nullptr : name.constData());
    if (!context_) {
        return;
    }
    pa_context_set_state_callback(context_, &PulseSoundPlayer::contextChanged, this);
    // A game starts no sound server of its own: where there is none, it plays to nobody. A
    // connection that fails leaves the context failed, and the next sound tries again.
    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void PulseSoundPlayer::contextChanged(pa_context* context, void* self) {
    auto* player = static_cast<PulseSoundPlayer*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (player->pending_) {
            player->startPending();
        }
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The server has gone, or was never there: silence until the next sound connects anew.
        player->stop();
        player->pending_.reset();
        break;
    default:
        break;
    }
}

void PulseSoundPlayer::startPending() {
    playing_ = std::move(*pending_);
    pending_.reset();
    written_ = 0;
    const pa_sample_spec format = sampleFormat(playing_);
    if (!pa_sample_spec_valid(&format)) {
        refused();
        return;
    }
    stream_ = pa_stream_new(context_, "sound", &format, nullptr);
    if (!stream_) {
        refused();
        return;
    }
    pa_stream_set_state_callback(stream_, &PulseSoundPlayer::streamChanged, this);
    pa_stream_set_write_callback(stream_, &PulseSoundPlayer::streamWants, this);
    // A fifth of a second ahead: enough to ride over a busy moment, and the output is given
    // back soon after the sound ends (the server's own default holds two seconds).
    pa_buffer_attr buffer{};
    buffer.maxlength = quint32(-1);
    buffer.tlength = quint32(pa_usec_to_bytes(200000, &format));
    buffer.prebuf = quint32(-1);
    buffer.minreq = quint32(-1);
    buffer.fragsize = quint32(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        stop();
        refused();
    }
}

void PulseSoundPlayer::streamWants(pa_stream* stream, size_t bytes, void* self) {
    auto* player = static_cast<PulseSoundPlayer*>(self);
    const QByteArrayView samples = player->playing_.samples();
    const size_t left = size_t(samples.size() - player->written_);
    const size_t now = std::min(bytes, left);
    if (now > 0) {
        // Copied into the server's memory at once: the samples are not needed after the call.
        pa_stream_write(stream, samples.data() + player->written_, now, nullptr, 0,
                        PA_SEEK_RELATIVE);
        player->written_ += qsizetype(now);
    }
    if (player->written_ == samples.size() && !player->drain_) {
        // All of it is with the server: the file is let go, and once the sound has played, the
        // output is given back.
        player->playing_ = Wave();
        player->written_ = 0;
        player->drain_ = pa_stream_drain(stream, &PulseSoundPlayer::streamDrained, self);
    }
}

void PulseSoundPlayer::streamDrained(pa_stream* stream, int, void*) {
    // The sound has ended. The stream goes at the next sound, or with the player.
    pa_stream_disconnect(stream);
}

// A stream the server has not answered for in libpulse's time (half a minute): the server stands
// still. It may make the stream yet, once it goes on, and the stream would stay there, unknown
// to this side: the connection goes instead, and the server drops everything of it when it
// reads on. The next sound connects afresh. True where that is so.
bool PulseSoundPlayer::droppedUnanswered(pa_stream* stream) {
    pa_context* context = pa_stream_get_context(stream);
    if (pa_stream_get_state(stream) != PA_STREAM_FAILED ||
        pa_context_get_state(context) != PA_CONTEXT_READY ||
        pa_context_errno(context) != PA_ERR_TIMEOUT) {
        return false;
    }
    pa_context_disconnect(context);
    return true;
}

void PulseSoundPlayer::streamChanged(pa_stream* stream, void* self) {
    auto* player = static_cast<PulseSoundPlayer*>(self);
    if (droppedUnanswered(stream)) {
        return;
    }
    if (pa_stream_get_state(stream) == PA_STREAM_FAILED &&
        pa_context_get_state(player->context_) == PA_CONTEXT_READY) {
        player->refused(); // the server is there but won't play this sound
    }
}

void PulseSoundPlayer::abandonedChanged(pa_stream* stream, void*) {
    if (pa_stream_get_state(stream) == PA_STREAM_READY) {
        pa_stream_disconnect(stream);
    } else {
        droppedUnanswered(stream);
    }
}

void PulseSoundPlayer::refused() {
    QMetaObject::invokeMethod(
        &owner_, [this] { defaultSound_(); }, Qt::QueuedConnection);
}

void PulseSoundPlayer::stop() {
    if (drain_) {
        if (pa_operation_get_state(drain_) == PA_OPERATION_RUNNING) {
            pa_operation_cancel(drain_);
        }
        pa_operation_unref(drain_);
        drain_ = nullptr;
    }
    if (stream_) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        if (state == PA_STREAM_CREATING) {
            // The server has not answered for it yet (it is busy, or stands still), and until
            // it has, the stream can't be disconnected: the request would be refused, and the
            // stream made later would stay on the server until the game ends. The context
            // keeps it till then; it goes the moment the server has made it.
            pa_stream_set_state_callback(stream_, &PulseSoundPlayer::abandonedChanged, nullptr);
        } else if (PA_STREAM_IS_GOOD(state)) {
            pa_stream_disconnect(stream_);
        }
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    playing_ = Wave();
    written_ = 0;
}

} // namespace platform

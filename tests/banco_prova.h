#pragma once

// The test bench: a scripted generator, a scripted message box and a recording sound player
// in place of the real ones, all writing to one log so that a test sees the order of events.

#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "platform/sound_player.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <deque>
#include <random>

namespace prova {

// The value r that makes Estrai(k) give n: the middle of n's interval.
inline double valore(int n, int k) {
    return (n + 0.5) / k;
}

struct Registro {
    QStringList eventi;        // "estrai 6", "suono /x/suoni/dado.wav", "messaggio ...", "fine"
    std::deque<double> valori; // the scripted generator's next values
    std::deque<int> risposte;  // the scripted message box's next answers
    bool esaurito = false;     // a draw found no scripted value

    struct Messaggio {
        QString testo;
        int flags;
        QString titolo;
    };
    QList<Messaggio> messaggi;

    QStringList conPrefisso(const QString& prefisso) const {
        QStringList out;
        for (const auto& e : eventi) {
            if (e.startsWith(prefisso)) {
                out << e;
            }
        }
        return out;
    }
};

class ScriptedSource final : public platform::RandomSource {
public:
    explicit ScriptedSource(Registro& r) : r_(r) {}
    void seed(std::uint64_t) override { r_.eventi << QStringLiteral("seme"); }
    double next() override {
        if (r_.valori.empty()) {
            r_.esaurito = true;
            return 0.0;
        }
        const double v = r_.valori.front();
        r_.valori.pop_front();
        return v;
    }

private:
    Registro& r_;
};

class SeededSource final : public platform::RandomSource {
public:
    explicit SeededSource(std::uint64_t seed) : engine_(seed) {}
    void seed(std::uint64_t) override {}
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

class ScriptedBox final : public platform::MessageBox {
public:
    explicit ScriptedBox(Registro& r) : r_(r) {}
    int show(const QString& text, int flags, const QString& title) override {
        r_.messaggi.append({text, flags, title});
        r_.eventi << QStringLiteral("messaggio ") + text;
        if (r_.risposte.empty()) {
            return (flags & 0x0F) == platform::MsgFlags::YesNo ? platform::MsgResult::No
                                                               : platform::MsgResult::Ok;
        }
        const int a = r_.risposte.front();
        r_.risposte.pop_front();
        return a;
    }

private:
    Registro& r_;
};

class RecordingPlayer final : public platform::SoundPlayer {
public:
    explicit RecordingPlayer(Registro& r) : r_(r) {}
    void play(const QString& path) override { r_.eventi << QStringLiteral("suono ") + path; }

private:
    Registro& r_;
};

// Puts the fakes in place for the life of the bench, and the real ones back after.
class Banco {
public:
    Registro registro;

    Banco() {
        platform::replaceRandomSource(std::make_unique<ScriptedSource>(registro));
        platform::replaceMessageBox(std::make_unique<ScriptedBox>(registro));
        platform::replaceSoundPlayer(std::make_unique<RecordingPlayer>(registro));
        platform::overrideProgramFolder(QStringLiteral("/giochi/trevalo"));
        platform::overrideProgramEnd([this] { registro.eventi << QStringLiteral("fine"); });
        platform::observeDraws(
            [this](int k, double) { registro.eventi << QStringLiteral("estrai %1").arg(k); });
    }
    ~Banco() {
        platform::observeDraws({});
        platform::overrideProgramEnd({});
        platform::overrideProgramFolder({});
        platform::replaceSoundPlayer(nullptr);
        platform::replaceMessageBox(nullptr);
        platform::replaceRandomSource(nullptr);
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    // Scripts the next draw so that Estrai(k) gives n.
    void estrai(int n, int k) { registro.valori.push_back(valore(n, k)); }
    void seme(std::uint64_t s) { platform::replaceRandomSource(std::make_unique<SeededSource>(s)); }

    // The events whose text starts with one of the prefixes, in order.
    QStringList conPrefissi(const QStringList& prefissi) const {
        QStringList out;
        for (const auto& e : registro.eventi) {
            for (const auto& p : prefissi) {
                if (e.startsWith(p)) {
                    out << e;
                    break;
                }
            }
        }
        return out;
    }
};

} // namespace prova

#pragma once

// The test bench: a scripted generator, a scripted message box and a recording sound player,
// handed to the game as its system, all writing to one log so that a test sees the order of
// events.

#include "platform/core/system.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>

namespace prova {

// The value r that makes draw(k) give n: the middle of n's interval.
inline double valore(int n, int k) {
    return (n + 0.5) / k;
}

struct Registro {
    QStringList eventi;        // "estrai 6", "suono /x/suoni/dado.wav", "messaggio ...", "fine"
    std::deque<double> valori; // the scripted generator's next values
    std::deque<platform::MessageAnswer> risposte;         // the scripted message box's next answers
    bool esaurito = false;                                // a draw found no scripted value
    QString cartella = QStringLiteral("/giochi/trevalo"); // the program folder

    struct Messaggio {
        QString testo;
        platform::MessageButtons tasti;
        platform::MessageKind tipo;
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

// Draws the scripted values, logging each draw, until seme() turns it into the program's own
// generator with that seed, which logs nothing (for long random runs).
class Generatore final : public platform::RandomSource {
public:
    explicit Generatore(Registro& r) : r_(r) {}
    void seed(std::uint64_t) override { r_.eventi << QStringLiteral("seme"); }
    double next() override {
        if (seminato_) {
            return seminato_->next();
        }
        if (r_.valori.empty()) {
            r_.esaurito = true;
            return 0.0;
        }
        const double v = r_.valori.front();
        r_.valori.pop_front();
        return v;
    }
    int draw(int k) override {
        if (!seminato_) {
            r_.eventi << QStringLiteral("estrai %1").arg(k);
        }
        return RandomSource::draw(k);
    }
    void seme(std::uint64_t s) { seminato_.emplace(s); }

private:
    Registro& r_;
    std::optional<platform::UniformSource> seminato_;
};

// Logs each box and answers from the script: No to a question, OK otherwise. A box of the
// screen can be put in its place for the answers.
class Messaggi final : public platform::MessageBox {
public:
    explicit Messaggi(Registro& r) : r_(r) {}
    platform::MessageAnswer show(const QString& text, platform::MessageButtons buttons,
                                 platform::MessageKind kind, const QString& title) override {
        r_.messaggi.append({text, buttons, kind, title});
        r_.eventi << QStringLiteral("messaggio ") + text;
        if (vero) {
            return vero->show(text, buttons, kind, title);
        }
        if (r_.risposte.empty()) {
            return buttons == platform::MessageButtons::YesNo ? platform::MessageAnswer::No
                                                              : platform::MessageAnswer::Ok;
        }
        const platform::MessageAnswer a = r_.risposte.front();
        r_.risposte.pop_front();
        return a;
    }
    std::unique_ptr<platform::MessageBox> vero;

private:
    Registro& r_;
};

class Suoni final : public platform::SoundPlayer {
public:
    explicit Suoni(Registro& r) : r_(r) {}
    void play(const QString& path) override { r_.eventi << QStringLiteral("suono ") + path; }

private:
    Registro& r_;
};

// The system of one test. Whatever the game is given lives as long as the bench.
class Banco {
public:
    Registro registro;
    Generatore generatore{registro};
    Messaggi messaggi{registro};
    Suoni suoni{registro};
    const platform::System sistema{generatore, messaggi, suoni,
                                   [this] { return registro.cartella; },
                                   [this] { registro.eventi << QStringLiteral("fine"); }};

    Banco() = default;
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    // Scripts the next draw so that draw(k) gives n.
    void estrai(int n, int k) { registro.valori.push_back(valore(n, k)); }
    void seme(std::uint64_t s) { generatore.seme(s); }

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

// A class of children at the real program: a long, seeded stream of random clicks and keys on
// a private X server, for a bounded time. The game must stay alive and answer, keep its memory,
// and end with code 0 after "Esci" and Yes. On failure it prints the seed and the last inputs,
// so that the run can be replayed.
//
//   soak GAME SEED SECONDS [LOG]
//
// GAME is a program that takes the game's seed as its argument (trevalo_seminato): with the
// same seed, the game draws the same boards and dice and the driver sends the same inputs.
// No window manager is expected: the game's window covers the screen from its top-left corner.

#include "tests/driver/geometry_reader.h"
#include "tests/driver/menu_bar.h"
#include "tests/driver/resident_memory.h"
#include "tests/driver/x11_screen.h"

#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using driver::Point;
using driver::Rect;
using driver::residentKiB;

// How long what must happen may take: the game under the sanitizers, on a machine whose cores
// are busy elsewhere, is slow, not wrong. A deadline only bounds a failure.
constexpr int Deadline = 30000;           // ms
constexpr int StartOrEndDeadline = 60000; // ms: the process starting or ending, leak check and all

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Soak {
public:
    Soak(const char* game, std::uint64_t seed, int seconds, const char* log)
        : game_(game), log_(log), seed_(seed), seconds_(seconds), random_(seed),
          geo_(driver::Geometry::besideProgram(game)), targets_(targets(geo_)) {}

    int run() {
        start();
        if (!waitFor(
                [&] { return d_.windows().size() == 1 && d_.pixel(geo_.point("SFONDO")) != 0; },
                StartOrEndDeadline)) {
            fail("the start screen never showed");
            return 1;
        }
        input("click Avvio", [&] { d_.click(geo_.centre("AVVIO")); });
        if (!waitFor([&] { return findMenu(); }, Deadline)) {
            fail("no board after Avvio");
            return 1;
        }
        if (!calibrate()) {
            return 1;
        }
        sleepMs(500);
        const long firstBoard = residentKiB(pid_);
        std::printf("soak: seed %llu, board up (menu bar %d px), %ld KiB resident\n",
                    static_cast<unsigned long long>(seed_), menu_, firstBoard);
        std::fflush(stdout);

        // Memory is compared from the first board after a warm-up, once the audio system has
        // loaded at the first roll and each kind of box and board has been drawn once.
        const auto warmUp = std::chrono::seconds(std::min(60, seconds_ / 3));
        long before = -1;
        const auto t0 = Clock::now();
        auto lastCheck = t0;
        while (Clock::now() - t0 < std::chrono::seconds(seconds_)) {
            if (!step()) {
                return 1;
            }
            if (Clock::now() - lastCheck > std::chrono::seconds(5)) {
                lastCheck = Clock::now();
                if (!answers()) {
                    return 1;
                }
                if (before < 0 && Clock::now() - t0 >= warmUp) {
                    before = residentKiB(pid_);
                }
            }
        }
        if (!answers()) { // and the race on screen is a fresh one, no box open
            return 1;
        }
        sleepMs(500);
        const long after = residentKiB(pid_);
        const double minutes = std::chrono::duration<double>(Clock::now() - t0).count() / 60.0;
        if (before < 0) {
            before = firstBoard; // too short a run for a warm-up
        }
        std::printf("soak: %ld inputs in %.1f minutes (%ld exit questions answered No, %ld boards"
                    " asked for to see the game answer, %ld keys sent again to a box)\n",
                    inputs_, minutes, answeredNo_, checks_, keysAgain_);
        std::printf("soak: resident memory: %ld KiB on the first board, %ld KiB after the"
                    " warm-up (%lld s), %ld KiB after the soak: %+.2f MiB\n",
                    firstBoard, before, static_cast<long long>(warmUp.count()), after,
                    double(after - before) / 1024.0);
        std::fflush(stdout);
        if (after - before > 2048 && !std::getenv("TREVALO_SOAK_MEMORY_REPORT_ONLY")) {
            fail("resident memory grew by more than 2 MiB");
            return 1;
        }
        return finish() ? 0 : 1;
    }

private:
    // ---- the game ----

    void start() {
        pid_ = fork();
        if (pid_ == 0) {
            if (log_) { // the game's own output, to look for the sanitizer's
                if (FILE* f = std::freopen(log_, "w", stdout)) {
                    dup2(fileno(f), STDERR_FILENO);
                }
            }
            const std::string seed = std::to_string(seed_);
            execl(game_, game_, seed.c_str(), static_cast<char*>(nullptr));
            std::perror("soak: exec");
            _exit(127);
        }
    }

    bool alive() {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            exitStatus_ = status;
            pid_ = -1;
            return false;
        }
        return pid_ > 0;
    }

    // ---- where things are ----

    bool findMenu() {
        const auto height = driver::menuBarHeight(d_, geo_);
        if (height) {
            menu_ = *height;
        }
        return height.has_value();
    }

    // An item of the menu, in the window; the top row of squares (1 to 9), in the board's pixels.
    Point menuItem(const char* item) const {
        return {geo_[std::string("MENU_") + item + "_CX"], menu_ / 2};
    }
    Rect topRow() const {
        const Rect first = geo_.rect("CASELLA_1"), last = geo_.rect("CASELLA_9");
        return {first.x, first.y, last.x + last.w - first.x, first.h};
    }

    // What a random click aims at, in the board's own pixels.
    struct Target {
        std::string name;
        Rect area;
    };
    static std::vector<Target> targets(const driver::Geometry& g) {
        std::vector<Target> t;
        for (int i = 1; i <= 30; ++i) {
            t.push_back({"square", g.rect("CASELLA_" + std::to_string(i))});
        }
        t.push_back({"start box", g.rect("PARTENZA")});
        t.push_back({"red token", g.rect("PEDINA_ROSSA")});
        t.push_back({"green token", g.rect("PEDINA_VERDE")});
        t.push_back({"sign die", g.rect("DADO_SEGNO")});
        t.push_back({"number die", g.rect("DADO_NUMERO")});
        t.push_back({"dice panel", g.rect("PANNELLO")});
        t.push_back({"roll button", g.rect("LANCIO")});
        t.push_back({"win button", g.rect("VITTORIA")});
        return t;
    }

    // ---- inputs ----

    void input(const std::string& what, const std::function<void()>& send) {
        last_.push_back(what);
        if (last_.size() > 50) {
            last_.pop_front();
        }
        ++inputs_;
        send();
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void randomClick(bool menuToo) {
        const int kind = pick(menuToo ? 10 : 9);
        int x = 0, y = 0;
        std::string name;
        if (kind < 6) {
            const Target& g =
                targets_[static_cast<std::size_t>(pick(static_cast<int>(targets_.size())))];
            x = g.area.x + pick(g.area.w);
            y = g.area.y + pick(g.area.h) + menu_;
            name = g.name;
        } else if (kind < 9) {
            x = pick(d_.width());
            y = menu_ + pick(d_.height() - menu_);
            name = "anywhere";
        } else {
            const int item = pick(2); // Nuovo or Informazioni; Esci has its own step
            const Point p = menuItem(item == 0 ? "NUOVO" : "INFORMAZIONI");
            x = p.x;
            y = p.y;
            name = item == 0 ? "Nuovo" : "Informazioni";
        }
        const bool twice = pick(8) == 0;
        input("click " + name + " at " + std::to_string(x) + "," + std::to_string(y) +
                  (twice ? " (double)" : ""),
              [&] {
                  d_.click({x, y});
                  if (twice) {
                      d_.click({x, y});
                  }
              });
    }

    // Keys in three groups: keys that can neither open nor answer the exit question, then
    // keys that can press a focused menu item or button (the menu bar takes the keyboard after
    // a lone Alt, as on every desktop, and its arrows reach "Esci"), which answer Yes when the
    // question is open.
    struct Key {
        const char* name;
        KeySym sym;
        KeySym mod;
    };
    static const std::vector<Key>& keys() {
        static const std::vector<Key> k = {
            {"Tab", XK_Tab, NoSymbol},       {"Shift+Tab", XK_Tab, XK_Shift_L},
            {"Escape", XK_Escape, NoSymbol}, {"Alt+F4", XK_F4, XK_Alt_L},
            {"Left", XK_Left, NoSymbol},     {"Right", XK_Right, NoSymbol},
            {"Up", XK_Up, NoSymbol},         {"Down", XK_Down, NoSymbol},
            {"a", XK_a, NoSymbol},           {"q", XK_q, NoSymbol},
            {"x", XK_x, NoSymbol},           {"o", XK_o, NoSymbol},
            {"Alt", XK_Alt_L, NoSymbol},     {"Space", XK_space, NoSymbol},
            {"Return", XK_Return, NoSymbol}, {"Enter", XK_KP_Enter, NoSymbol},
        };
        return k;
    }
    static constexpr int HarmlessKeys = 12;

    // A key. A key that may press something is followed by a look for the exit question.
    bool randomKey(bool harmlessOnly) {
        const int i = pick(harmlessOnly ? HarmlessKeys : static_cast<int>(keys().size()));
        const Key& k = keys()[static_cast<std::size_t>(i)];
        input(std::string("key ") + k.name, [&] { d_.key(k.sym, k.mod); });
        if (i < HarmlessKeys) {
            return true;
        }
        return !waitFor([&] { return exitQuestionOpen(); }, 300) || handleExitQuestion();
    }

    bool exitQuestionOpen() {
        for (const Rect& r : d_.boxes()) {
            if (r == exitBox_) {
                return true;
            }
        }
        return false;
    }

    // One step of the stream: a click, a key, a burst, or "Esci" (answered No).
    bool step() {
        if (exitQuestionOpen() && !handleExitQuestion()) { // opened from the keyboard
            return false;
        }
        const int kind = pick(100);
        bool ok = true;
        if (kind < 55) {
            randomClick(true);
        } else if (kind < 85) {
            ok = randomKey(false);
        } else if (kind < 97) {
            const int n = 5 + pick(15);
            for (int i = 0; i < n; ++i) {
                if (pick(3) == 0) {
                    randomKey(true);
                } else {
                    randomClick(false);
                }
            }
        } else {
            ok = exitQuestion();
        }
        if (!ok) {
            return false;
        }
        sleepMs(pick(25));
        if (!alive()) {
            return fail("the game is gone");
        }
        return true;
    }

    // "Esci" from the menu; the question must come.
    bool exitQuestion() {
        const Point esci = menuItem("ESCI");
        if (!d_.boxes().empty()) {
            input("click Esci (under a box: nothing)", [&] { d_.click(esci); });
            return true; // a box is open: the menu takes no click
        }
        input("click Esci", [&] { d_.click(esci); });
        // A click just before (on "Informazioni", or a roll that won) may open its box first,
        // and the menu takes no click under a box: then that box is what comes.
        if (!waitFor([&] { return !d_.boxes().empty(); }, Deadline)) {
            return fail("no exit question after Esci");
        }
        return !exitQuestionOpen() || handleExitQuestion();
    }

    // Some mashing while the question is open (keys that can't answer it, clicks beside it),
    // then No.
    bool handleExitQuestion() {
        for (int i = pick(4); i > 0; --i) {
            if (pick(2) == 0) {
                const Key& k = keys()[static_cast<std::size_t>(pick(HarmlessKeys))];
                input(std::string("key ") + k.name + " (question open)",
                      [&] { d_.key(k.sym, k.mod); });
            } else { // on the board beneath it
                const int x = pick(d_.width()), y = pick(d_.height());
                if (!exitBox_.contains(x, y)) {
                    input("click beside the question at " + std::to_string(x) + "," +
                              std::to_string(y),
                          [&] {
                              d_.click({x, y});
                          });
                }
            }
        }
        return answerNo();
    }

    // Keys go to the window that has the keyboard: the box, once the game has given it the
    // keyboard, or, where the X server leaves the keyboard with the pointer, the window under
    // it. The pointer goes over the box first.
    bool keyboardOn(const Rect& box) {
        d_.move({box.x + box.w / 2, box.y + 4});
        return waitFor(
            [&] {
                const Window focus = d_.keyboardFocus();
                if (focus == PointerRoot) {
                    return true;
                }
                for (const auto& [w, r] : d_.windows()) {
                    if (w == focus) {
                        return r == box;
                    }
                }
                return false;
            },
            Deadline);
    }

    // A key for a box, sent again until the box has gone. A click beside the box just before
    // (on the window it blocks) makes the game hand that window the keyboard for a moment
    // before it gives it back to the box, and a key that comes meanwhile is dropped. A key sent
    // again after all reaches the board, where n and Escape do nothing, and Return (Yes) comes
    // only at the end, when the game is on its way out.
    bool keyUntilClosed(const Rect& box, KeySym key, const std::string& name) {
        const auto isOpen = [&] {
            for (const Rect& r : d_.boxes()) {
                if (r == box) {
                    return true;
                }
            }
            return false;
        };
        const auto until = Clock::now() + std::chrono::milliseconds(Deadline);
        for (bool again = false;; again = true) {
            if (again) {
                ++keysAgain_;
            }
            if (!keyboardOn(box)) {
                return fail("a message box did not take the keyboard");
            }
            input(name, [&] { d_.key(key); });
            if (waitFor([&] { return !isOpen(); }, 3000)) {
                return true;
            }
            if (Clock::now() >= until) {
                return fail("a message box did not close on " + name);
            }
        }
    }

    bool answerNo() {
        if (!keyUntilClosed(exitBox_, XK_n, "key n (No)")) {
            return false;
        }
        ++answeredNo_;
        if (!alive()) {
            return fail("the game ended on No");
        }
        return true;
    }

    // ---- checks ----

    // Opens the exit question once, to learn its size and place.
    bool calibrate() {
        input("click Esci", [&] { d_.click(menuItem("ESCI")); });
        if (!waitFor([&] { return d_.boxes().size() == 1; }, Deadline)) {
            return fail("no exit question after Esci");
        }
        exitBox_ = d_.boxes().front();
        return answerNo();
    }

    // Closes any box (the exit question with No, any other with Escape).
    bool closeBoxes() {
        for (int i = 0; i < 20 && !d_.boxes().empty(); ++i) {
            const Rect box = d_.boxes().front();
            if (box == exitBox_) {
                if (!answerNo()) {
                    return false;
                }
                continue;
            }
            if (!keyUntilClosed(box, XK_Escape, "key Escape (close the box)")) {
                return false;
            }
        }
        return d_.boxes().empty() || fail("message boxes keep opening");
    }

    // With no box open, "Nuovo" must bring another board.
    bool answers() {
        const Rect strip = topRow().below(menu_);
        // A "Nuovo" clicked just before may not have shown its board yet; its board and the one
        // asked for now could then be the first one again, and nothing would seem to change. A
        // click on "Informazioni" may likewise open its box only while the board settles.
        std::size_t before = 0;
        for (int round = 0;; ++round) {
            if (!closeBoxes()) {
                return false;
            }
            before = settled(strip);
            if (d_.boxes().empty()) {
                break;
            }
            if (round == 5) {
                return fail("a message box keeps opening");
            }
        }
        input("click Nuovo (is it answering?)", [&] { d_.click(menuItem("NUOVO")); });
        if (!waitFor([&] { return d_.digest(strip) != before; }, Deadline)) {
            return fail("no new board 30 s after Nuovo: the game does not answer");
        }
        ++checks_;
        if (std::getenv("TREVALO_SOAK_VERBOSE")) {
            std::printf("soak: check %ld, %ld inputs, %ld KiB resident\n", checks_, inputs_,
                        residentKiB(pid_));
            std::fflush(stdout);
        }
        return true;
    }

    // The digest of a rectangle once the screen has stopped changing there: the same for
    // 300 ms (waited for up to the deadline; after it, the last digest).
    std::size_t settled(Rect r) {
        std::size_t last = d_.digest(r);
        int same = 0;
        const auto until = Clock::now() + std::chrono::milliseconds(Deadline);
        while (same < 2 && Clock::now() < until) {
            sleepMs(150);
            const std::size_t now = d_.digest(r);
            same = now == last ? same + 1 : 0;
            last = now;
        }
        return last;
    }

    bool finish() {
        input("click Esci (the end)", [&] { d_.click(menuItem("ESCI")); });
        if (!waitFor([&] { return d_.boxes().size() == 1; }, Deadline)) {
            return fail("no exit question at the end");
        }
        if (!keyUntilClosed(d_.boxes().front(), XK_Return, "key Return (Yes)")) {
            return false;
        }
        if (!waitFor([&] { return !alive(); }, StartOrEndDeadline)) {
            return fail("still running 60 s after Esci and Yes");
        }
        if (!WIFEXITED(exitStatus_) || WEXITSTATUS(exitStatus_) != 0) {
            return fail("the game ended with status " + std::to_string(exitStatus_));
        }
        std::printf("soak: passed; the game ended with code 0\n");
        return true;
    }

    bool waitFor(const std::function<bool()>& condition, int ms) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            if (condition()) {
                return true;
            }
            if (pid_ > 0 && !alive()) {
                return condition();
            }
            sleepMs(20);
        }
        return condition();
    }

    // Reports the failure, with what is needed to replay it, and ends the game. Returns false.
    bool fail(const std::string& why) {
        std::fprintf(stderr, "soak: FAIL: %s\n", why.c_str());
        std::fprintf(stderr, "soak: replay with seed %llu; the last %zu inputs of %ld:\n",
                     static_cast<unsigned long long>(seed_), last_.size(), inputs_);
        for (const auto& s : last_) {
            std::fprintf(stderr, "  %s\n", s.c_str());
        }
        for (const auto& [w, r] : d_.windows()) {
            std::fprintf(stderr, "soak: window 0x%lx at %d,%d, %d x %d\n", w, r.x, r.y, r.w, r.h);
        }
        std::fprintf(stderr, "soak: the keyboard is on window 0x%lx\n", d_.keyboardFocus());
        if (const char* shot = std::getenv("TREVALO_SOAK_SHOT")) {
            const std::string command = std::string("import -window root ") + shot;
            if (std::system(command.c_str()) != 0) {
                std::fprintf(stderr, "soak: no screenshot\n");
            }
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        } else if (exitStatus_ != 0) {
            std::fprintf(stderr, "soak: the game had ended with %s %d\n",
                         WIFSIGNALED(exitStatus_) ? "signal" : "status",
                         WIFSIGNALED(exitStatus_) ? WTERMSIG(exitStatus_)
                                                  : WEXITSTATUS(exitStatus_));
        }
        return false;
    }

    const char* game_;
    const char* log_;
    std::uint64_t seed_;
    int seconds_;
    std::mt19937_64 random_;
    driver::Geometry geo_;
    std::vector<Target> targets_;
    driver::X11Screen d_{"soak"};
    pid_t pid_ = -1;
    int exitStatus_ = 0;
    int menu_ = 0;
    Rect exitBox_;
    std::deque<std::string> last_;
    long inputs_ = 0;
    long answeredNo_ = 0;
    long checks_ = 0;
    long keysAgain_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: soak GAME SEED SECONDS [LOG]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    Soak soak(argv[1], std::strtoull(argv[2], nullptr, 10), std::atoi(argv[3]),
              argc > 4 ? argv[4] : nullptr);
    return soak.run();
}

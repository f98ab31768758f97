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

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

class Display {
public:
    Display() : dpy_(XOpenDisplay(nullptr)) {
        // A window may go between listing it and asking about it: nothing to stop for.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
        if (!dpy_) {
            std::fprintf(stderr, "soak: cannot open the display\n");
            std::exit(2);
        }
        root_ = DefaultRootWindow(dpy_);
        XWindowAttributes a;
        XGetWindowAttributes(dpy_, root_, &a);
        width_ = a.width;
        height_ = a.height;
    }
    ~Display() { XCloseDisplay(dpy_); }

    int width() const { return width_; }
    int height() const { return height_; }

    void move(int x, int y) {
        XTestFakeMotionEvent(dpy_, -1, x, y, CurrentTime);
        XFlush(dpy_);
    }
    void button(bool press) {
        XTestFakeButtonEvent(dpy_, 1, press, CurrentTime);
        XFlush(dpy_);
    }
    void click(int x, int y) {
        move(x, y);
        button(true);
        button(false);
        XSync(dpy_, False);
    }
    void key(KeySym sym, KeySym modifier = NoSymbol) {
        if (modifier != NoSymbol) {
            XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, modifier), True, CurrentTime);
        }
        const KeyCode code = XKeysymToKeycode(dpy_, sym);
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        if (modifier != NoSymbol) {
            XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, modifier), False, CurrentTime);
        }
        XSync(dpy_, False);
    }

    unsigned long pixel(int x, int y) {
        XImage* img = XGetImage(dpy_, root_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!img) {
            return 0;
        }
        const unsigned long v = XGetPixel(img, 0, 0) & 0xFFFFFF;
        XDestroyImage(img);
        return v;
    }

    // A digest of the pixels of a rectangle of the screen.
    std::size_t digest(Rect r) {
        XImage* img = XGetImage(dpy_, root_, r.x, r.y, r.w, r.h, AllPlanes, ZPixmap);
        if (!img) {
            return 0;
        }
        std::size_t h = 1469598103934665603ull;
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                h = (h ^ XGetPixel(img, x, y)) * 1099511628211ull;
            }
        }
        XDestroyImage(img);
        return h;
    }

    // The program's windows on the screen (named Trevalo), the largest first.
    std::vector<std::pair<Window, Rect>> windows() {
        std::vector<std::pair<Window, Rect>> out;
        Window rootRet = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(dpy_, root_, &rootRet, &parent, &children, &n)) {
            return out;
        }
        for (unsigned int i = 0; i < n; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(dpy_, children[i], &a) || a.map_state != IsViewable ||
                a.width < 20) {
                continue;
            }
            char* name = nullptr;
            if (XFetchName(dpy_, children[i], &name) && name) {
                if (std::strcmp(name, "Trevalo") == 0) {
                    out.push_back({children[i], {a.x, a.y, a.width, a.height}});
                }
                XFree(name);
            }
        }
        if (children) {
            XFree(children);
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a.second.w * a.second.h > b.second.w * b.second.h;
        });
        return out;
    }

    // The message boxes open over the game's window.
    std::vector<Rect> boxes() {
        std::vector<Rect> out;
        const auto ws = windows();
        for (std::size_t i = 1; i < ws.size(); ++i) {
            out.push_back(ws[i].second);
        }
        return out;
    }

private:
    ::Display* dpy_;
    Window root_;
    int width_ = 0, height_ = 0;
};

long residentKiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

class Soak {
public:
    Soak(const char* game, std::uint64_t seed, int seconds, const char* log)
        : game_(game), log_(log), seed_(seed), seconds_(seconds), random_(seed) {}

    int run() {
        start();
        if (!waitFor([&] { return d_.windows().size() == 1 && d_.pixel(900, 700) != 0; }, 20000)) {
            fail("the start screen never showed");
            return 1;
        }
        input("click Avvio", [&] { d_.click(328, 360); });
        if (!waitFor([&] { return findMenu(); }, 10000)) {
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
                    " asked for to see the game answer)\n",
                    inputs_, minutes, answeredNo_, checks_);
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

    // The height of the menu bar, from where the white start box begins. The X server may be
    // caught halfway through drawing the first frame, the box's top not yet white: the edge
    // counts once two readings a moment apart agree.
    bool findMenu() {
        const auto edge = [this] {
            for (int y = 16; y <= 60; ++y) {
                if (d_.pixel(30, y) == 0xFFFFFF) {
                    return y - 16;
                }
            }
            return -1;
        };
        const int first = edge();
        if (first < 0) {
            return false;
        }
        sleepMs(200);
        if (edge() != first) {
            return false;
        }
        menu_ = first;
        return true;
    }

    // A point of the board, given in its own pixels (below the menu bar).
    struct Target {
        const char* name;
        int x, y, w, h;
    };
    std::vector<Target> targets() const {
        std::vector<Target> t;
        static const int squares[31][2] = {
            {32, 24},   {104, 24},  {160, 24},  {216, 24},  {272, 24},  {328, 24},  {384, 24},
            {440, 24},  {496, 24},  {552, 24},  {552, 80},  {552, 136}, {552, 184}, {552, 240},
            {552, 296}, {552, 352}, {496, 352}, {440, 352}, {384, 352}, {328, 352}, {272, 352},
            {216, 352}, {160, 352}, {104, 352}, {48, 352},  {48, 296},  {48, 240},  {48, 184},
            {48, 128},  {104, 128}, {160, 128}};
        for (int i = 1; i <= 30; ++i) {
            t.push_back({"square", squares[i][0], squares[i][1], 57, 57});
        }
        t.push_back({"start box", 24, 16, 73, 73});
        t.push_back({"red token", 32, 24, 49, 25});
        t.push_back({"green token", 32, 56, 49, 25});
        t.push_back({"sign die", 224, 256, 57, 57});
        t.push_back({"number die", 344, 256, 57, 57});
        t.push_back({"dice panel", 200, 224, 249, 113});
        t.push_back({"roll button", 456, 248, 73, 73});
        t.push_back({"win button", 232, 128, 113, 57});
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
            const auto t = targets();
            const Target& g = t[static_cast<std::size_t>(pick(static_cast<int>(t.size())))];
            x = g.x + pick(g.w);
            y = g.y + pick(g.h) + menu_;
            name = g.name;
        } else if (kind < 9) {
            x = pick(d_.width());
            y = menu_ + pick(d_.height() - menu_);
            name = "anywhere";
        } else {
            const int item = pick(2); // Nuovo or Informazioni; Esci has its own step
            x = item == 0 ? 40 : 138;
            y = menu_ / 2;
            name = item == 0 ? "Nuovo" : "Informazioni";
        }
        const bool twice = pick(8) == 0;
        input("click " + name + " at " + std::to_string(x) + "," + std::to_string(y) +
                  (twice ? " (double)" : ""),
              [&] {
                  d_.click(x, y);
                  if (twice) {
                      d_.click(x, y);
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
        if (!d_.boxes().empty()) {
            input("click Esci (under a box: nothing)", [&] { d_.click(240, menu_ / 2); });
            return true; // a box is open: the menu takes no click
        }
        input("click Esci", [&] { d_.click(240, menu_ / 2); });
        if (!waitFor([&] { return exitQuestionOpen(); }, 5000)) {
            // A click just before (on "Informazioni", or a roll that won) may open its box only
            // now, and the menu takes no click under a box.
            if (!d_.boxes().empty()) {
                return true;
            }
            return fail("no exit question after Esci");
        }
        return handleExitQuestion();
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
                          [&] { d_.click(x, y); });
                }
            }
        }
        return answerNo();
    }

    // Without a window manager the keys go to the window under the pointer: it goes over the
    // box first.
    void pointAt(const Rect& box) {
        d_.move(box.x + box.w / 2, box.y + 4);
        sleepMs(100); // the box takes the keyboard when the pointer enters it
    }

    bool answerNo() {
        pointAt(exitBox_);
        input("key n (No)", [&] { d_.key(XK_n); });
        if (!waitFor([&] { return !exitQuestionOpen(); }, 5000)) {
            return fail("the exit question did not close on No");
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
        input("click Esci", [&] { d_.click(240, menu_ / 2); });
        if (!waitFor([&] { return d_.boxes().size() == 1; }, 10000)) {
            return fail("no exit question after Esci");
        }
        exitBox_ = d_.boxes().front();
        return answerNo();
    }

    // Closes any box (the exit question with No).
    bool closeBoxes() {
        for (int i = 0; i < 20 && !d_.boxes().empty(); ++i) {
            if (d_.boxes().front() == exitBox_) {
                if (!answerNo()) {
                    return false;
                }
            } else {
                pointAt(d_.boxes().front());
                input("key Escape (close the box)", [&] { d_.key(XK_Escape); });
                waitFor([&] { return d_.boxes().empty(); }, 2000);
            }
        }
        return d_.boxes().empty() || fail("a message box does not close");
    }

    // With no box open, "Nuovo" must bring another board.
    bool answers() {
        const Rect strip{104, 24 + menu_, 505, 57}; // squares 1 to 9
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
        input("click Nuovo (is it answering?)", [&] { d_.click(40, menu_ / 2); });
        if (!waitFor([&] { return d_.digest(strip) != before; }, 5000)) {
            return fail("no new board 5 s after Nuovo: the game does not answer");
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
    // 300 ms (at most 3 s).
    std::size_t settled(Rect r) {
        std::size_t last = d_.digest(r);
        int same = 0;
        for (int i = 0; i < 20 && same < 2; ++i) {
            sleepMs(150);
            const std::size_t now = d_.digest(r);
            same = now == last ? same + 1 : 0;
            last = now;
        }
        return last;
    }

    bool finish() {
        input("click Esci (the end)", [&] { d_.click(240, menu_ / 2); });
        if (!waitFor([&] { return d_.boxes().size() == 1; }, 5000)) {
            return fail("no exit question at the end");
        }
        pointAt(d_.boxes().front());
        input("key Return (Yes)", [&] { d_.key(XK_Return); });
        if (!waitFor([&] { return !alive(); }, 20000)) {
            return fail("still running 20 s after Esci and Yes");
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
    Display d_;
    pid_t pid_ = -1;
    int exitStatus_ = 0;
    int menu_ = 0;
    Rect exitBox_;
    std::deque<std::string> last_;
    long inputs_ = 0;
    long answeredNo_ = 0;
    long checks_ = 0;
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

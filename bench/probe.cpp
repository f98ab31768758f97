// Measures the game from outside, as a pupil sees it: it starts a program on an X display,
// watches the screen's pixels, clicks with XTest and reads the resident memory from /proc.
//
//   trevalo_probe <game> <minimal window> [runs]
//
// Every run starts both programs afresh, one after the other. The first run of each is a cold
// run and is left out; the table shows the medians of the others. No window manager is
// expected: the programs' windows cover the screen from its top-left corner. Where the game's
// controls are comes from trevalo_geometria, beside the game.

#include "tests/driver/geometry_reader.h"
#include "tests/driver/menu_bar.h"
#include "tests/driver/resident_memory.h"
#include "tests/driver/x11_screen.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using driver::Point;
using driver::Rect;
using driver::residentKiB;
using XScreen = driver::X11Screen;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void sleepMs(double ms) {
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(ms * 1000)));
}

// A single pixel, watched for a change.
Rect at(Point p) {
    return {p.x, p.y, 1, 1};
}

pid_t launch(const std::string& program) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", 1);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void finish(pid_t pid) {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

// Polls the areas every millisecond until one of them differs from `before`; the time in ms
// from t0, or nothing after timeoutMs.
std::optional<double> waitChange(XScreen& s, const std::vector<Rect>& areas,
                                 const std::vector<std::string>& before, Clock::time_point t0,
                                 double timeoutMs) {
    while (msSince(t0) < timeoutMs) {
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (s.grab(areas[i]) != before[i]) {
                return msSince(t0);
            }
        }
        sleepMs(1);
    }
    return std::nullopt;
}

constexpr unsigned long Black = 0x000000; // the bare screen (Xvfb -br)
constexpr unsigned long White = 0xFFFFFF;
constexpr unsigned long QtWindow = 0xEFEFEF; // a window that has not got its colour yet

struct Start {
    double mappedMs = -1;
    double paintedMs = -1;
    long kiB = -1; // resident once the first screen has settled
};

// Lets the program settle after a paint, then reads its resident memory.
long settledResident(pid_t pid) {
    sleepMs(400);
    return residentKiB(pid);
}

// Starts the program and waits until its window is mapped and the empty point (where no control
// of any screen lies) shows a colour of its own, then reads its memory. A program that shows
// nothing is stopped.
std::optional<Start> start(XScreen& s, pid_t& pid, const std::string& program, Point empty) {
    s.forgetEvents();
    Start r;
    const auto t0 = Clock::now();
    pid = launch(program);
    while (msSince(t0) < 10000) {
        if (r.mappedMs < 0 && s.mapped()) {
            r.mappedMs = msSince(t0);
        }
        const unsigned long v = s.pixel(empty);
        if (v != Black && v != White && v != QtWindow) {
            r.paintedMs = msSince(t0);
            if (r.mappedMs < 0) {
                r.mappedMs = r.paintedMs;
            }
            r.kiB = settledResident(pid);
            return r;
        }
        sleepMs(1);
    }
    finish(pid);
    return std::nullopt;
}

// Moves the pointer, lets any hover paint pass, clicks, and times the first change of the
// watched points.
std::optional<double> clickAndWatch(XScreen& s, Point where, const std::vector<Rect>& watched,
                                    double timeoutMs) {
    s.move(where);
    sleepMs(60);
    const auto before = s.grab(watched);
    const auto t0 = Clock::now();
    s.press();
    return waitChange(s, watched, before, t0, timeoutMs);
}

// Every game run plays this many turns: a roll, the move it allows, then "Nuovo" for the next
// board. Each is the first roll and move on its board, the costliest ones.
constexpr int TurnsPerRun = 4;

// Then a burst of "Nuovo", as fast as the X server takes the clicks.
constexpr int BurstClicks = 1000;

struct GameRun {
    Start start;
    double avvioMs = -1;
    long boardKiB = -1;
    std::vector<double> rollMs;
    std::vector<double> moveMs;
    std::vector<double> nuovoMs;
    double burstMs = -1;      // from the burst's first click to the roll after it painted
    long burstGrowthKiB = -1; // resident memory gained over the burst, once settled
};

struct MinimalRun {
    Start start;
    double clickMs = -1;
};

std::optional<GameRun> runGame(XScreen& s, const std::string& program,
                               const driver::Geometry& geo) {
    const Point empty = geo.point("SFONDO");
    GameRun g;
    pid_t pid = -1;
    const auto st = start(s, pid, program, empty);
    if (!st) {
        return std::nullopt;
    }
    g.start = *st;

    // "Avvio": a board opens over the whole screen, with its menu bar at the top.
    const auto avvio =
        clickAndWatch(s, geo.centre("AVVIO"), {at(geo.point("BARRA")), at(empty)}, 3000);
    if (!avvio) {
        std::fprintf(stderr, "probe: no board after Avvio\n");
        finish(pid);
        return g;
    }
    g.avvioMs = *avvio;
    g.boardKiB = settledResident(pid);

    // The board's own pixels start below the menu bar.
    std::optional<int> menu;
    for (const auto t0 = Clock::now(); !menu && msSince(t0) < 10000; sleepMs(20)) {
        menu = driver::menuBarHeight(s, geo);
    }
    if (!menu) {
        std::fprintf(stderr, "probe: no menu bar over the board\n");
        finish(pid);
        return g;
    }
    const int top = *menu;
    const auto onBoard = [top](Point p) { return Point{p.x, p.y + top}; };
    const Rect firstSquare = geo.rect("CASELLA_1"), ninthSquare = geo.rect("CASELLA_9");
    const Rect topRow{firstSquare.x, firstSquare.y + top,
                      ninthSquare.x + ninthSquare.w - firstSquare.x, firstSquare.h};

    for (int turn = 0; turn < TurnsPerRun; ++turn) {
        // The roll: the dice show a sign and a number.
        const std::vector<Rect> dice = {geo.rect("DADO_SEGNO").below(top),
                                        geo.rect("DADO_NUMERO").below(top)};
        const auto roll = clickAndWatch(s, onBoard(geo.centre("LANCIO")), dice, 3000);
        if (!roll) {
            std::fprintf(stderr, "probe: the dice did not change\n");
            break;
        }
        g.rollMs.push_back(*roll);
        sleepMs(300);

        // The move: from the start box the first roll reaches one of squares 1 to 5; a wrong
        // square changes nothing, the right one takes the mover's colour on its face.
        for (int k = 1; k <= 5; ++k) {
            const std::string square = "CASELLA_" + std::to_string(k);
            const auto mv =
                clickAndWatch(s, onBoard(geo.centre(square)), {at(onBoard(geo.face(square)))}, 250);
            if (mv) {
                g.moveMs.push_back(*mv);
                break;
            }
        }
        sleepMs(300);

        // "Nuovo": another board, with other pictures and most often another colour.
        const auto nuovo =
            clickAndWatch(s, {geo["MENU_NUOVO_CX"], top / 2}, {at(empty), topRow}, 3000);
        if (!nuovo) {
            std::fprintf(stderr, "probe: no new board after Nuovo\n");
            break;
        }
        g.nuovoMs.push_back(*nuovo);
        sleepMs(300);
    }

    // The burst, then a click on the roll button: the clicks reach the game in order, so the
    // sign die shows its sign across its middle once the game has answered the whole burst.
    const long beforeBurst = residentKiB(pid);
    const Point signDie = onBoard(geo.centre("DADO_SEGNO"));
    s.move({geo["MENU_NUOVO_CX"], top / 2});
    sleepMs(60);
    const auto t0 = Clock::now();
    for (int i = 0; i < BurstClicks; ++i) {
        s.press();
    }
    s.move(onBoard(geo.centre("LANCIO")));
    s.press();
    while (msSince(t0) < 60000) {
        if (s.pixel(signDie) == Black) {
            g.burstMs = msSince(t0);
            g.burstGrowthKiB = settledResident(pid) - beforeBurst;
            break;
        }
        sleepMs(1);
    }
    if (g.burstMs < 0) {
        std::fprintf(stderr, "probe: no roll after the burst of Nuovo\n");
    }
    finish(pid);
    return g;
}

// The bare window, then a click on its button, which turns the window another colour: how soon
// this display shows that is the floor under every click figure of the game.
std::optional<MinimalRun> runMinimal(XScreen& s, const std::string& program, Point empty) {
    MinimalRun m;
    pid_t pid = -1;
    const auto st = start(s, pid, program, empty);
    if (!st) {
        return std::nullopt;
    }
    m.start = *st;
    // Its button lies where the game's "Avvio" does (minimal.cpp).
    const auto click = clickAndWatch(s, {216 + 40, 320 + 20}, {at(empty)}, 1000);
    m.clickMs = click ? *click : -1;
    finish(pid);
    return m;
}

template <typename T> double median(std::vector<T> v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](T x) { return x < 0; }), v.end());
    if (v.empty()) {
        return -1;
    }
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2.0;
}

template <typename T, typename R, typename F>
std::vector<T> column(const std::vector<R>& runs, F f) {
    std::vector<T> v;
    for (const R& r : runs) {
        v.push_back(f(r));
    }
    return v;
}

void waitForEmptyScreen(XScreen& s, Point empty) {
    const auto t0 = Clock::now();
    while (s.pixel(empty) != Black && msSince(t0) < 3000) {
        sleepMs(5);
    }
    sleepMs(200);
}

// Every sample of one click, from all the runs.
std::vector<double> pooled(const std::vector<GameRun>& runs,
                           std::vector<double> GameRun::*samples) {
    std::vector<double> v;
    for (const GameRun& r : runs) {
        v.insert(v.end(), (r.*samples).begin(), (r.*samples).end());
    }
    return v;
}

std::string list(const std::vector<double>& v) {
    std::string out;
    for (double x : v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%.1f", out.empty() ? "" : " ", x);
        out += buf;
    }
    return out.empty() ? "-" : out;
}

std::string spread(const std::vector<double>& v, const char* format = "%.1f") {
    std::vector<double> ok;
    for (double x : v) {
        if (x >= 0) {
            ok.push_back(x);
        }
    }
    if (ok.empty()) {
        return "-";
    }
    const auto [lo, hi] = std::minmax_element(ok.begin(), ok.end());
    const std::string pattern = std::string(format) + ".." + format;
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern.c_str(), *lo, *hi);
    return buf;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <game> <minimal window> [runs]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const std::string minimal = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;

    const auto geo = driver::Geometry::besideProgram(game);
    const Point empty = geo.point("SFONDO");
    XScreen s("probe");
    s.watchMaps();
    std::vector<GameRun> games;
    std::vector<MinimalRun> minimals;
    std::vector<double> pairedRatios;
    for (int i = 0; i <= runs; ++i) { // run 0 is the cold run, left out
        // The two programs take turns at going first, so that neither always meets the
        // machine just after the other.
        std::optional<MinimalRun> m;
        std::optional<GameRun> g;
        if (i % 2 == 0) {
            waitForEmptyScreen(s, empty);
            m = runMinimal(s, minimal, empty);
            waitForEmptyScreen(s, empty);
            g = runGame(s, game, geo);
        } else {
            waitForEmptyScreen(s, empty);
            g = runGame(s, game, geo);
            waitForEmptyScreen(s, empty);
            m = runMinimal(s, minimal, empty);
        }
        if (i == 0) {
            continue;
        }
        if (m) {
            minimals.push_back(*m);
        }
        if (g) {
            games.push_back(*g);
        }
        if (m && g && m->start.paintedMs > 0 && g->start.paintedMs > 0) {
            pairedRatios.push_back(g->start.paintedMs / m->start.paintedMs);
        }
        std::fprintf(stderr,
                     "run %d: minimal %.1f ms %ld KiB, click %.1f | game %.1f ms %ld KiB, Avvio "
                     "%.1f ms %ld KiB, rolls %s, moves %s, Nuovo %s ms, burst %.1f ms %ld KiB\n",
                     i, m ? m->start.paintedMs : -1, m ? m->start.kiB : -1, m ? m->clickMs : -1,
                     g ? g->start.paintedMs : -1, g ? g->start.kiB : -1, g ? g->avvioMs : -1,
                     g ? g->boardKiB : -1, g ? list(g->rollMs).c_str() : "-",
                     g ? list(g->moveMs).c_str() : "-", g ? list(g->nuovoMs).c_str() : "-",
                     g ? g->burstMs : -1, g ? g->burstGrowthKiB : -1);
    }

    const auto mStart =
        column<double>(minimals, [](const MinimalRun& r) { return r.start.paintedMs; });
    const auto mMap =
        column<double>(minimals, [](const MinimalRun& r) { return r.start.mappedMs; });
    const auto mKiB =
        column<double>(minimals, [](const MinimalRun& r) { return double(r.start.kiB); });
    const auto mClick = column<double>(minimals, [](const MinimalRun& r) { return r.clickMs; });
    const auto gStart = column<double>(games, [](const GameRun& r) { return r.start.paintedMs; });
    const auto gMap = column<double>(games, [](const GameRun& r) { return r.start.mappedMs; });
    const auto gKiB = column<double>(games, [](const GameRun& r) { return double(r.start.kiB); });
    const auto bKiB = column<double>(games, [](const GameRun& r) { return double(r.boardKiB); });
    const auto avvio = column<double>(games, [](const GameRun& r) { return r.avvioMs; });
    const auto roll = pooled(games, &GameRun::rollMs);
    const auto move = pooled(games, &GameRun::moveMs);
    const auto nuovo = pooled(games, &GameRun::nuovoMs);
    const auto burst = column<double>(games, [](const GameRun& r) { return r.burstMs; });
    const auto burstKiB =
        column<double>(games, [](const GameRun& r) { return double(r.burstGrowthKiB); });

    const double ms = median(mStart), gs = median(gStart);
    const double mk = median(mKiB), gk = median(gKiB), bk = median(bKiB);
    const auto verdict = [](bool ok) { return ok ? "met" : "MISSED"; };
    const auto within = [&](const std::vector<double>& v, double limit) {
        const double m = median(v);
        return m < 0 ? "no data" : verdict(m <= limit);
    };

    std::printf("Medians of %zu game runs and %zu minimal-window runs (first, cold run left out);"
                " clicks: medians of %zu rolls, %zu moves, %zu Nuovo (%d per run)\n\n",
                games.size(), minimals.size(), roll.size(), move.size(), nuovo.size(), TurnsPerRun);
    std::printf("%-34s %12s %12s %9s %8s  %s\n", "measure", "game", "minimal", "ratio", "target",
                "");
    std::printf("%-34s %12.1f %12.1f %9s %8s\n", "window mapped (ms from start)", median(gMap),
                median(mMap), "", "");
    std::printf("%-34s %12.1f %12.1f %9.2f %8s  %s\n", "start screen painted (ms)", gs, ms, gs / ms,
                "<= 1.30", verdict(gs <= 1.3 * ms));
    std::printf("%-34s %12s %12s %9.2f %8s  (range %s)\n", "  same, run by run", "", "",
                median(pairedRatios), "", spread(pairedRatios, "%.2f").c_str());
    std::printf("%-34s %12.0f %12.0f %9.2f %8s  %s\n", "resident, start screen (KiB)", gk, mk,
                gk / mk, "<= 1.25", verdict(gk <= 1.25 * mk));
    std::printf("%-34s %12.0f %12.0f %9.2f %8s  %s\n", "resident, board (KiB)", bk, mk, bk / mk,
                "<= 1.40", verdict(bk <= 1.4 * mk));
    std::printf("%-34s %12s %12.1f %9s %8s  (range %s)\n", "click -> window recoloured (ms)", "",
                median(mClick), "", "", spread(mClick).c_str());
    std::printf("%-34s %12.1f %12s %9s %8s  (range %s)\n", "Avvio -> board painted (ms)",
                median(avvio), "", "", "", spread(avvio).c_str());
    std::printf("%-34s %12.1f %12s %9s %8s  %s (range %s)\n", "roll -> dice painted (ms)",
                median(roll), "", "", "<= 8", within(roll, 8), spread(roll).c_str());
    std::printf("%-34s %12.1f %12s %9s %8s  %s (range %s)\n", "move -> square painted (ms)",
                median(move), "", "", "<= 8", within(move, 8), spread(move).c_str());
    std::printf("%-34s %12.1f %12s %9s %8s  %s (range %s)\n", "Nuovo -> new board painted (ms)",
                median(nuovo), "", "", "<= 16", within(nuovo, 16), spread(nuovo).c_str());
    std::printf("%-34s %12.1f %12s %9s %8s  (range %s)\n", "1000 Nuovo at once -> roll (ms)",
                median(burst), "", "", "", spread(burst).c_str());
    std::printf("%-34s %12.0f %12s %9s %8s  (range %s)\n", "  resident gained over them (KiB)",
                median(burstKiB), "", "", "", spread(burstKiB, "%.0f").c_str());
    return 0;
}

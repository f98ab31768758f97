// A library that someone else has put where the game might look for its own: it does nothing
// but leave a mark, in the file that TREVALO_SEGNO_ESTRANEO names, the moment it is loaded.

#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void lasciaIlSegno() {
    if (const char* file = std::getenv("TREVALO_SEGNO_ESTRANEO")) {
        if (std::FILE* segno = std::fopen(file, "w")) {
            std::fputs("loaded\n", segno);
            std::fclose(segno);
        }
    }
}

} // namespace

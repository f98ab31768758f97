/*
 * Searches the process's status file under /proc for one labelled line.
 */
#include "tests/driver/resident_memory.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace driver {

long residentKiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // Skips the six-character label; strtol ignores the blanks and stops at the unit.
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

} // namespace driver

/*
 * Runs the geometry tool as a child process, stores its output in a map and answers lookups by
 * adding suffixes to a base name. The named accessors all end in operator[], so a missing key
 * stops the driver instead of passing for a coordinate of 0.
 */
#include "tests/driver/geometry_reader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace driver {

Geometry Geometry::besideProgram(const std::string& program) {
    const std::size_t slash = program.rfind('/');
    // "build/trevalo" gives "build"; a bare "trevalo" gives the current folder.
    const std::string folder = slash == std::string::npos ? "." : program.substr(0, slash);
    const std::string tool = folder + "/trevalo_geometria";
    // The quotes keep a folder name with spaces as one word for the shell.
    FILE* out = popen(("'" + tool + "'").c_str(), "r");
    if (!out) {
        std::fprintf(stderr, "driver: cannot run %s\n", tool.c_str());
        std::exit(2);
    }
    Geometry g;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        char* equals = std::strchr(line, '=');
        if (line[0] == '#' || !equals) {
            continue;
        }
        *equals = '\0';
        // The '=' is now a terminator, so the buffer reads as the key alone: "SFONDO_X=900" stores
        // 900 under SFONDO_X.
        g.values_[line] = std::atoi(equals + 1);
    }
    // The tool's exit status is known only here, after its output has been read to the end.
    if (pclose(out) != 0 || g.values_.empty()) {
        std::fprintf(stderr, "driver: %s failed\n", tool.c_str());
        std::exit(2);
    }
    return g;
}

int Geometry::operator[](const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        std::fprintf(stderr, "driver: trevalo_geometria printed no %s\n", key.c_str());
        std::exit(2);
    }
    return it->second;
}

Rect Geometry::rect(const std::string& name) const {
    const Geometry& g = *this;
    return {g[name + "_X"], g[name + "_Y"], g[name + "_W"], g[name + "_H"]};
}

Point Geometry::centre(const std::string& name) const {
    return {(*this)[name + "_CX"], (*this)[name + "_CY"]};
}

Point Geometry::point(const std::string& name) const {
    return {(*this)[name + "_X"], (*this)[name + "_Y"]};
}

Point Geometry::face(const std::string& name) const {
    return point(name + "_FACCIA");
}

} // namespace driver

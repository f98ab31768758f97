#pragma once

#include "tests/driver/screen_area.h"

#include <map>
#include <string>

namespace driver {

// The game's geometry as trevalo_geometria prints it (KEY=VALUE lines; see its output's
// comments for which coordinates each name is in). A name that is not there ends the driver
// with status 2: a driver and the tool out of step is a fault of the build, not of the game.
class Geometry {
public:
    // Runs trevalo_geometria from the folder of `program` (the game the driver is given).
    static Geometry besideProgram(const std::string& program);

    int operator[](const std::string& key) const;
    Rect rect(const std::string& name) const;    // NAME_X NAME_Y NAME_W NAME_H
    Point centre(const std::string& name) const; // NAME_CX NAME_CY
    Point point(const std::string& name) const;  // NAME_X NAME_Y
    Point face(const std::string& name) const;   // NAME_FACCIA_X NAME_FACCIA_Y

private:
    std::map<std::string, int> values_;
};

} // namespace driver

#pragma once

#include <string>

namespace xlsx {

// A file, sheet or folder name as the export's messages show it: «name».
inline std::string quoted(const std::string& name) {
    return "«" + name + "»";
}

} // namespace xlsx

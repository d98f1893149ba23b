#pragma once

#include "calc/well.h"
#include "io/ini_file.h"

namespace io {

// A well as it is drawn: the model with the looks of its chart lines, as a saved folder holds
// them and the report and the command line take them.
struct drawn_well : calc::well {
    // The chart lines group as stored: the look of the data lines of the four charts. A key it
    // lacks keeps the look the line has in a freshly started window in the well's unit.
    ini_file lines;
};

} // namespace io

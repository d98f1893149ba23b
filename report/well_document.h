#pragma once

#include "calc/well.h"
#include "io/ini_file.h"

namespace report {

// A well with the looks of its chart lines, as the report draws them.
struct well_document : calc::well {
    // The chart lines group as stored: the look of the data lines of the four charts. A key it
    // lacks keeps the look the line has in a freshly started window in the document's unit.
    io::ini_file lines;
};

} // namespace report

#pragma once

#include "io/casing_catalogue.h"

namespace dialog_test {

// 177,8 mm pipes as the shipped catalogue gives them: J55 with all three threads, N80 and P110
// without a short round thread.
inline io::casing_catalogue pipes_177() {
    return {
        io::make_casing_entry(io::casing_texts{"177,80", "8,05", "J55", "22,55", "30,06", "34,23",
                                               "379,2", "1628", "1263", "1392", "1922"}),
        io::make_casing_entry(io::casing_texts{"177,80", "9,19", "N80", "37,30", "49,92", "38,69",
                                               "551,6", "2687", "", "2309", "2967"}),
        io::make_casing_entry(io::casing_texts{"177,80", "10,36", "P110", "58,81", "77,36", "43,16",
                                               "758,4", "4132", "", "3545", "4248"}),
    };
}

} // namespace dialog_test

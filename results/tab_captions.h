#pragma once

#include <array>

namespace results {

// The captions of the four result tabs, in tab order (mode 1-4).
constexpr std::array<const char*, 4> tab_captions = {
    "Общее распределение давления", "Избыточные давления на верхнюю колонну",
    "Избыточные давления Цементаж в момент стоп", "Избыточные давления при эксплуатации"};

} // namespace results

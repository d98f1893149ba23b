#pragma once

#include "checks/result_tab.h"

#include <array>

namespace checks {

// The captions of the four result tabs, in tab order.
constexpr std::array<const char*, 4> tab_captions = {
    "Общее распределение давления", "Избыточные давления на верхнюю колонну",
    "Избыточные давления Цементаж в момент стоп", "Избыточные давления при эксплуатации"};

constexpr const char* tab_caption(result_tab tab) { return tab_captions[tab_index(tab)]; }

} // namespace checks

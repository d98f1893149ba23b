#pragma once

#include "checks/result_tab.h"

#include <array>

namespace checks {

// The captions of the result tabs, in tab order.
constexpr std::array<const char*, result_tabs.size()> tab_captions = {
    "Общее распределение давления", "Избыточные давления на верхнюю колонну",
    "Избыточные давления Цементаж в момент стоп", "Избыточные давления при эксплуатации",
    "Растяжение"};

constexpr const char* tab_caption(result_tab tab) {
    return tab_captions[tab_index(tab)];
}

} // namespace checks

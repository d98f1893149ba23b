#pragma once

#include "checks/string_design.h"

#include <string>
#include <vector>

namespace checks {

// What the window and the command line say of a string design, in Russian.

// "смятие с учетом КЗП, вкладка 4, Кз 1,32 на гл. 2950 м": Кз the strength before КЗП (n3)
// ÷ the load at that node, "—" where the load is not above 0.
std::string governing_text(const governing_check& governing);

// "ОК низ: 3 секции, вес в воздухе 1217,58 кН"
std::string design_heading(std::size_t string, const design_result& design);

// "ОК низ: подбор, 40 %": how far a running search has got, in whole per cent.
std::string search_progress(std::size_t string, int percent);

// One line per section, lowest first: "секция 1: 2200–3000 м, <труба>, резьба удлиненная,
// 338,72 кН; определяет: <governing_text>". depth is the string's depth (the lowest section's
// bottom).
std::vector<std::string> design_lines(const design_result& design, double depth);

// What the report says of a string whose sections the design chose, with its parameters.
std::string design_note(const calc::well_inputs& in, std::size_t string,
                        const calc::design_choice& choice);

} // namespace checks

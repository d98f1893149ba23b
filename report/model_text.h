#pragma once

#include <string>
#include <vector>

namespace report {

// One piece of the model description: a heading, a paragraph or a list item.
struct model_block {
    enum class kind { heading, paragraph, item };
    kind type;
    std::string text;
};

// The formulas, constants and assumptions of the calculations, for an engineer to check by
// hand. fluid_above_cement says whether the cementing case counts the fluid standing above the
// cement top behind the casing; each case of cases_on (the load cases a well switches on) adds
// its model before the tension.
std::vector<model_block> model_text(bool fluid_above_cement,
                                    const std::vector<std::string>& cases_on = {});

// The same text as Markdown, with every case a well may switch on, as docs/model.md holds it.
std::string model_markdown(bool fluid_above_cement);

} // namespace report

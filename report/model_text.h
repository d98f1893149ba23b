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

// The formulas, constants and assumptions of the four calculations, for an engineer to
// check by hand. fluid_above_cement says whether the cementing case counts the fluid
// standing above the cement top behind the casing.
std::vector<model_block> model_text(bool fluid_above_cement);

// The same text as Markdown, as docs/model.md holds it.
std::string model_markdown(bool fluid_above_cement);

} // namespace report

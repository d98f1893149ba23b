#pragma once

#include <functional>

// Runs a step that reads the inputs; a text that is not a number then stops it with a
// message naming the field or cell to correct.
void naming_inputs(const std::function<void()>& step);

#include "app/naming_inputs.h"

#include "calc/input_number.h"
#include "io/input_messages.h"

void naming_inputs(const std::function<void()>& step) {
    try {
        step();
    } catch (const calc::conversion_error& e) {
        // The message names the field or cell the user has to correct.
        throw calc::calc_error(io::conversion_message(e));
    }
}

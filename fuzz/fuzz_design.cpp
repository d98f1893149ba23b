// The design search on inputs built from the bytes: its parameters, the candidate pipes and the
// well. A design it returns must keep its limits: no more sections than allowed, each at least
// the shortest length (the whole string when it is shorter) with its top on the step grid; and
// the search never returns a design its own verification rejects. The step is kept to at most
// a hundred tops on the string so that one search stays short.
#include "calc/input_number.h"
#include "calc/number_format.h"
#include "calc_steps.h"
#include "checks/string_design.h"
#include "fuzz_input.h"
#include "fuzz_well_inputs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int max_pipes = 8;
constexpr double max_tops = 100;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "design: %s\n", what.c_str());
    std::abort();
}

// One pipe a line, tab-separated: diameter, wall, collapse, burst, weight, thread (a digit, or
// nothing for none), joint strength, body yield, yield strength; an empty line ends them.
std::vector<checks::design_pipe> pipes_from(fuzz_input& input) {
    std::vector<checks::design_pipe> pipes;
    while (pipes.size() < max_pipes) {
        const std::string line = input.take_until('\n');
        if (line.empty())
            break;
        fuzz_input fields(line);
        checks::design_pipe& p = pipes.emplace_back();
        p.row = pipes.size() - 1;
        p.section.pipe = "fuzz";
        for (std::string* text : {&p.section.diameter, &p.section.wall, &p.section.collapse,
                                  &p.section.burst, &p.section.weight})
            *text = fields.take_until('\t');
        if (const std::string thread = fields.take_until('\t'); !thread.empty())
            p.section.thread = (thread[0] - '0') % 3;
        for (std::string* text :
             {&p.section.joint_strength, &p.section.body_yield, &p.section.yield_strength})
            *text = fields.take_until('\t');
    }
    return pipes;
}

// The sections of a design keep the request's limits.
void expect_limits(const checks::design_result& design, const checks::design_request& request,
                   double depth) {
    const auto& sections = design.sections;
    if (sections.size() > request.max_sections)
        fail(std::to_string(sections.size()) + " sections, more than allowed");
    const double shortest = std::min(request.min_section, depth);
    double bottom = depth;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const bool highest = k + 1 == sections.size();
        const double top = highest ? 0.0 : calc::input_number(sections[k].section.top);
        if (!highest && calc::format_general(std::round(top / request.step) * request.step) !=
                            sections[k].section.top)
            fail("top " + sections[k].section.top + " off the step grid");
        if (bottom - top < shortest - 1e-9 * (1.0 + shortest))
            fail("section " + std::to_string(k + 1) + " shorter than the shortest allowed");
        bottom = top;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input input(data, size);
    const auto choices = input.take<std::uint8_t>();
    checks::design_request request;
    request.string = static_cast<std::size_t>(choices % 2);
    request.min_section = input.take<std::uint16_t>() / 10.0;
    request.step = 1.0 + input.take<std::uint16_t>() / 10.0;
    request.max_sections = static_cast<std::size_t>(input.take<std::uint8_t>() % 5);
    const auto threads = input.take<std::uint8_t>();
    for (int thread = 0; thread < 3; ++thread) {
        if (threads & (1 << thread))
            request.threads.push_back(thread);
    }
    request.pipes = pipes_from(input);
    calc::well_inputs in = inputs_from(input);
    in.buoyancy = (choices & 2) != 0;
    in.tension_reduces_collapse = (choices & 4) != 0;

    const std::optional<double> depth =
        calc::given_number(calc::text_of(in, calc::fields_of(request.string).depth));
    if (depth && *depth / request.step > max_tops)
        return 0;
    run_step([&] {
        const checks::design_result design = checks::design_string(in, request);
        if (design.failure.find("подобранная колонна не проходит проверку") != std::string::npos)
            fail(design.failure);
        if (!design.sections.empty())
            expect_limits(design, request,
                          calc::read_input(in, calc::fields_of(request.string).depth));
    });
    return 0;
}

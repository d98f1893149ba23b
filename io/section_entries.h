#pragma once

#include "calc/well_inputs.h"
#include "io/casing_catalogue.h"
#include "io/ini_file.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace io {

// The sections of a string beyond its lowest one, stored in the inputs file after every other
// section of it, so the older program, which ignores them, reads the well's lowest sections
// as it always did. A string of one section writes nothing here, so such wells keep their
// bytes. For a string of n > 1 sections (prefix "upper" or "lower"):
//   [<prefix>_section1]  top=  the lowest section's top; the rest of it is in the older keys
//   [<prefix>_sectionK]  K = 2 … n: top= (not for the highest, which reaches the wellhead),
//                        pipe= (catalogue label, empty for none), thread= (list index, -1 for
//                        none), collapse=, burst=, weight=, joint_strength=, body_yield=,
//                        yield_strength= (as typed)
//   [<prefix>_design]    after the string's sections, when the program's design chose them:
//                        diameter=, threads= (list indices, comma-separated), min_section=,
//                        max_sections=, step=, then only where not the defaults margin= (%),
//                        no_returns= (0 lets a row return), crossover_cost= (kN)
QString section_name(std::size_t string, std::size_t section);

void sections_to_ini(ini_file& file, const calc::well_inputs& in);

// Replaces the sections of both strings with those of the file: the lowest keeps its pipe and
// values and takes the stored top; each further section found, up to the first number missing,
// follows it. Its diameter and wall come from the catalogue row of its label (none when the
// catalogue lacks it); a value or thread the file lacks is what choosing that row gives. A file
// without these sections leaves one section per string. A stored max_sections that is no whole
// number from 1 to calc::max_design_sections keeps the default and adds a note naming it.
void sections_from_ini(const ini_file& file, const casing_catalogue& catalogue,
                       calc::well_inputs& in, QStringList* notes = nullptr);

// Puts both strings of the inputs into a stored inputs file in place of those it holds, as the
// window stores them: the lowest section's older keys (the pipe list's index of its label in
// the catalogue, -1 when it lists none, its values and thread) and the further sections after
// everything else. Every section of a string and design the file held is dropped first, also
// one after a gap in the numbers, so the strings are exactly those of the inputs.
void strings_to_ini(ini_file& file, const calc::well_inputs& in, const casing_catalogue& catalogue);

} // namespace io

// The sheet XML layer on arbitrary sheet XML, corners and cells: a block is either
// refused with sheet_xml_error or written into XML that parses again (strictly, with
// entities decoded, as a spreadsheet reads it).
#include "fuzz_input.h"
#include "xlsx/sheet_xml.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

// A few rows of a few cells: each cell a number or a short text.
xlsx::text_block block_from(fuzz_input& input) {
    const auto shape = input.take<std::uint8_t>();
    xlsx::text_block block(shape % 4);
    for (auto& row : block) {
        row.resize(shape / 4 % 5);
        for (auto& cell : row) {
            const auto kind = input.take<std::uint8_t>();
            if (kind % 3 == 0)
                cell = xlsx::cell_value(input.take<double>());
            else
                cell = input.take_until('\0');
        }
    }
    return block;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input input(data, size);
    xlsx::cell_pos corner;
    corner.row = input.take<int>();
    corner.column = input.take<int>();
    // Mostly corners inside the sheet, where the writing happens.
    if (input.take<std::uint8_t>() % 4 != 0) {
        corner.row = 1 + static_cast<int>(static_cast<unsigned>(corner.row) % 40);
        corner.column = 1 + static_cast<int>(static_cast<unsigned>(corner.column) % 12);
    }
    const xlsx::text_block block = block_from(input);
    const std::string xml = input.take_rest();
    std::string written;
    try {
        written = xlsx::write_block(xml, corner, block);
    } catch (const xlsx::sheet_xml_error&) {
        return 0;
    }
    // A block without cells hands the XML back untouched, parsable or not.
    if (written == xml)
        return 0;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(written.data(), written.size());
    if (!parsed) {
        std::fprintf(stderr, "written XML does not parse: %s at %td\n%s\n", parsed.description(),
                     parsed.offset, written.c_str());
        std::abort();
    }
    return 0;
}

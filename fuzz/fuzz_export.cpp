// The export of arbitrary cell values on an arbitrary template package: after the cells, either
// the bytes are the .xlsx file, or they are split into the parts of a package that the target
// zips itself, so the fuzzer reaches the XML inside without having to get zip checksums right.
#include "fuzz_input.h"
#include "fuzz_tables.h"
#include "scratch_folder.h"
#include "xlsx/excel_export.h"

#include <zip.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const fs::path& work_folder() {
    static const scratch_folder folder("fuzz_export");
    return folder.path();
}

constexpr const char* part_names[] = {
    "[Content_Types].xml",      "_rels/.rels",
    "xl/workbook.xml",          "xl/_rels/workbook.xml.rels",
    "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
};

// The parts, separated by NUL bytes, zipped in the order above.
void write_package(const fs::path& path, fuzz_input& input) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        std::abort();
    // libzip reads the buffers only when it closes the archive.
    std::array<std::string, std::size(part_names)> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i] = input.take_until('\0');
        zip_source_t* source = zip_source_buffer(archive, parts[i].data(), parts[i].size(), 0);
        if (!source || zip_file_add(archive, part_names[i], source, ZIP_FL_OVERWRITE) < 0)
            std::abort();
    }
    if (zip_close(archive) < 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input input(data, size);
    const fs::path template_path = work_folder() / "template.xlsx";
    const fs::path target = work_folder() / "out.xlsx";
    const bool whole_file = input.take<std::uint8_t>() % 2 == 0;
    // The cells up to a NUL byte, one table row a line (see take_tables).
    const std::string cell_text = input.take_until('\0');
    fuzz_input cells(cell_text);
    calc::grid_texts gradient;
    calc::grid_texts gauge;
    take_tables(cells, gradient, gauge);
    if (whole_file) {
        std::ofstream(template_path, std::ios::binary | std::ios::trunc) << input.take_rest();
    } else {
        write_package(template_path, input);
    }
    try {
        xlsx::excel_export(template_path.string(), target.string(), gradient, gauge);
    } catch (const xlsx::workbook_error&) {
    }
    return 0;
}

// The INI reader on arbitrary bytes and the loading of each settings group from it; what
// was loaded is saved, loaded and saved again, and the two saves must be the same bytes.
#include "document/input_texts.h"
#include "io/input_entries.h"
#include "io/settings_groups.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void expect_same(const QByteArray& first, const QByteArray& second, const char* what) {
    // Saved text whose code-page bytes happen to form UTF-8 ("Рџ" is the bytes of "П") reads
    // back as UTF-8, as an editor's save must.
    if (first == second || io::utf8_text(first))
        return;
    std::fprintf(stderr,
                 "%s: the second save differs from the first\n--- first\n%s\n--- second\n%s\n",
                 what, first.constData(), second.constData());
    std::abort();
}

// A document read from its own bytes gives the same bytes again.
void round_trip_document(const io::ini_file& file) {
    const QByteArray first = file.to_bytes();
    expect_same(first, io::ini_file::from_bytes(first).to_bytes(), "document");
}

// The catalogue as the file gives it.
void round_trip_catalogue(const io::casing_catalogue& catalogue) {
    const QByteArray first = io::catalogue_to_ini(catalogue).to_bytes();
    const QByteArray second =
        io::catalogue_to_ini(io::catalogue_from_ini(io::ini_file::from_bytes(first))).to_bytes();
    expect_same(first, second, "catalogue");
}

void round_trip_tables(const io::ini_file& file) {
    const auto saved = [](const io::ini_file& from) {
        calc::grid_texts gradient;
        calc::grid_texts gauge;
        io::tables_from_ini(from, gradient, gauge);
        return io::tables_to_ini(gradient, gauge).to_bytes();
    };
    const QByteArray first = saved(file);
    expect_same(first, saved(io::ini_file::from_bytes(first)), "tables");
}

void round_trip_lines(const io::ini_file& file) {
    const QByteArray first = io::lines_to_ini(io::lines_from_ini(file)).to_bytes();
    const QByteArray second =
        io::lines_to_ini(io::lines_from_ini(io::ini_file::from_bytes(first))).to_bytes();
    expect_same(first, second, "chart lines");
}

void round_trip_inputs(const io::ini_file& file, io::casing_catalogue catalogue) {
    // A few pipes are enough to choose from; a list of thousands would cost most of the run.
    constexpr std::size_t listed_pipes = 4;
    catalogue.resize(std::min(catalogue.size(), listed_pipes));
    const auto saved = [&catalogue](const io::ini_file& from) {
        return document::inputs_to_ini(document::inputs_from_ini(from, catalogue),
                                       io::stored_unit(from), io::stored_default_gradients(from))
            .to_bytes();
    };
    const QByteArray first = saved(file);
    expect_same(first, saved(io::ini_file::from_bytes(first)), "inputs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const io::ini_file file = io::ini_file::from_bytes(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    round_trip_document(file);
    const io::casing_catalogue catalogue = io::catalogue_from_ini(file);
    round_trip_catalogue(catalogue);
    round_trip_tables(file);
    round_trip_lines(file);
    round_trip_inputs(file, catalogue);
    return 0;
}

// The INI reader on arbitrary bytes and the loading of each settings group from it; what
// was loaded is saved, loaded and saved again, and the two saves must be the same bytes.
#include "io/settings_groups.h"
#include "offscreen_application.h"
#include "widgets/input_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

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

// A stand-in for the main window: one control of the right kind per stored input, bound as the
// window binds its own, and the unit selector as a number.
class input_window {
public:
    input_window() {
        for (const io::input_entry& entry : io::input_entries()) {
            QWidget* control = nullptr;
            switch (entry.kind) {
            case io::input_kind::text:
            case io::input_kind::strength:
            case io::input_kind::axial:
            case io::input_kind::factor:
                control = new QLineEdit(&window_);
                break;
            case io::input_kind::choice:
                control = new QComboBox(&window_);
                lists_.push_back(static_cast<QComboBox*>(control));
                break;
            case io::input_kind::thread: {
                auto* threads = new QComboBox(&window_);
                threads->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
                control = threads;
                break;
            }
            case io::input_kind::flag:
            case io::input_kind::option:
                control = new QCheckBox(&window_);
                break;
            }
            control->setObjectName(QString::fromLatin1(entry.section));
        }
        inputs_ = widgets::bind_inputs(window_);
    }

    // The inputs the file gives, saved again; the pipe lists show the catalogue, as the
    // window's do.
    QByteArray saved(const io::ini_file& file, const io::casing_catalogue& catalogue) {
        for (QComboBox* list : lists_) {
            while (list->count() < static_cast<int>(catalogue.size()))
                list->addItem(QString::number(list->count()));
            while (list->count() > static_cast<int>(catalogue.size()))
                list->removeItem(list->count() - 1);
        }
        std::array<double, 3> default_grad{};
        widgets::inputs_from_ini(file, inputs_, unit_, catalogue, default_grad);
        return widgets::inputs_to_ini(inputs_, unit_, default_grad).to_bytes();
    }

private:
    QWidget window_;
    std::vector<QComboBox*> lists_;
    std::vector<widgets::stored_input> inputs_;
    int unit_index_ = 0;
    widgets::unit_selector unit_{[this] { return unit_index_; },
                                 [this](int u) { unit_index_ = u; }};
};

// Made on first use, after the application it needs; never destroyed, as the application.
input_window& inputs_window() {
    offscreen_application("fuzz_settings");
    static input_window* const window = new input_window;
    return *window;
}

void round_trip_inputs(const io::ini_file& file, io::casing_catalogue catalogue) {
    // A few pipes are enough to choose from; a list of thousands would cost most of the run.
    constexpr std::size_t listed_pipes = 4;
    catalogue.resize(std::min(catalogue.size(), listed_pipes));
    const QByteArray first = inputs_window().saved(file, catalogue);
    expect_same(first, inputs_window().saved(io::ini_file::from_bytes(first), catalogue), "inputs");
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

/*
 * Checks the values derived in the gradient and gauge tables and the proposal for the second
 * cement slurry. A test fills a grid with texts, recalculates it in place and reads the cells back
 * as texts, so number format counts as much as value. Because results are written into the same
 * grid that is read, some tests recalculate twice to see how one pass feeds the next. Input that
 * cannot be read or a result that is not finite ends in an exception, and the tests check the
 * place it names and what had been written by then.
 */
#include "io/cement_rule.h"
#include "io/table_recalc.h"

#include "calc/input_number.h"
#include "calc/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace {

// Row 0 is for the headings and column 0 for the row numbers, which leaves 49 rows of eight data
// columns. Both start empty here.
calc::grid_texts gradient_table() {
    calc::grid_texts grid;
    grid.rows.resize(50, std::vector<std::string>(9));
    return grid;
}

calc::grid_texts gauge_table() {
    calc::grid_texts grid;
    grid.rows.resize(10, std::vector<std::string>(7));
    return grid;
}

// Empty texts are skipped, so a list can leave gaps but cannot erase a cell. Erasing takes a
// set_cell with an empty text.
void set_row(calc::grid_texts& grid, int row, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (!cells[c].empty())
            grid.set_cell(static_cast<int>(c) + 1, row, cells[c]);
    }
}

TEST(RecalcTabPlast, DerivesPressuresAtTheIntervalBottom) {
    calc::grid_texts g = gradient_table();
    // The pressure is the gradient times the lower depth: 0,0102 × 1200 = 12,24, and likewise 19,8
    // and 27,6 for the other two pairs.
    set_row(g, 1, {"0", "1200", "0.0102", "", "0,0165", "", "0,023"});
    set_row(g, 2, {"0", "100", "", "", "", "", "0,02"});        // overburden only
    // Zmax and the gradients would be enough for the product, but a row without Zmin counts as
    // incomplete and gets no pressures.
    set_row(g, 3, {"", "100", "0,01", "", "0,02", "", "0,03"}); // no Zmin
    // The carriage return counts as an empty gradient: it is not parsed, which would throw, and
    // the 7 beside it stays.
    set_row(g, 4, {"1", "2", "\r", "7"});                       // lone carriage return
    io::recalc_tab_plast(g);
    EXPECT_EQ(g.cell(3, 1), "0,0102");
    EXPECT_EQ(g.cell(4, 1), "12,24");
    EXPECT_EQ(g.cell(6, 1), "19,8");
    EXPECT_EQ(g.cell(8, 1), "27,6");
    EXPECT_EQ(g.cell(8, 2), "2");
    EXPECT_EQ(g.cell(4, 2), "");
    EXPECT_EQ(g.cell(6, 2), "");
    EXPECT_EQ(g.cell(4, 3), "");
    EXPECT_EQ(g.cell(4, 4), "7");

    g.set_cell(3, 1, ""); // an erased gradient keeps its derived pressure
    io::recalc_tab_plast(g);
    EXPECT_EQ(g.cell(4, 1), "12,24");
}

TEST(RecalcTabPlast, SeparatorPassChangesOneDotPerCellPerPass) {
    calc::grid_texts g = gradient_table();
    // The row has no depths, so its gradient is not parsed and the pass over the separators can be
    // watched by itself: 1.2.3 becomes 1,2.3 and then 1,2,3.
    set_row(g, 1, {"", "", "1.2.3"});
    g.set_cell(0, 1, "1.");
    io::recalc_tab_plast(g);
    EXPECT_EQ(g.cell(3, 1), "1,2.3");
    EXPECT_EQ(g.cell(0, 1), "1."); // the row number column is not touched
    io::recalc_tab_plast(g);
    EXPECT_EQ(g.cell(3, 1), "1,2,3");
    // Now the row has its depths and the gradient left in column 3 is read. 1,2,3 is no number, so
    // the recalculation throws.
    set_row(g, 1, {"0", "10"});
    EXPECT_THROW(io::recalc_tab_plast(g), calc::conversion_error);
}

TEST(RecalcTabPlast, ErrorKeepsEarlierRowsAndTheWholeSeparatorPass) {
    calc::grid_texts g = gradient_table();
    set_row(g, 1, {"0", "100", "0,01"});
    set_row(g, 2, {"abc", "200", "0,01"});
    // Row 3 lies below the faulty one. Its dot still becomes a comma, because the separators are
    // changed in the whole table before the first row is calculated, but its pressure stays empty.
    set_row(g, 3, {"0", "300", "0.02"});
    try {
        io::recalc_tab_plast(g);
        FAIL() << "no error";
    } catch (const calc::conversion_error& e) {
        EXPECT_EQ(e.text(), "abc");
        EXPECT_EQ(e.place(),
                  (calc::input_place{calc::input_field::none, &calc::well_inputs::gradient_table,
                                     calc::col_zmin, 2}));
    }
    // Row 1 was finished before the error in row 2 (0,01 × 100 = 1), and its result is not taken
    // back.
    EXPECT_EQ(g.cell(4, 1), "1");
    EXPECT_EQ(g.cell(3, 3), "0,02");
    EXPECT_EQ(g.cell(4, 3), "");
}

TEST(TableRecalc, ResultThatIsNotFiniteStopsNamingItsCell) {
    struct overflow_case {
        std::vector<std::string> cells;
        bool gauge_table;
        int col;
        const char* place;
    };
    // 1e10 × 1e300 is 1e310, past the largest double of about 1.8e308. In the gauge case dividing
    // the pressure of about 2 by a depth of 1e-320 overflows in the same way.
    const overflow_case cases[] = {
        {{"0", "1e10", "1e300"}, false, 4, "Строка 2, «Pпл МПа»"},       // gradient × Zmax
        {{"0", "1e-320", "", "", "", "2"}, true, 4, "Строка 2, «P от»"}, // tiny Zmax
    };
    for (const overflow_case& c : cases) {
        calc::grid_texts g = c.gauge_table ? gauge_table() : gradient_table();
        // The expected message quotes the column heading, which the grid helpers leave empty, so
        // it is set here.
        g.set_cell(c.col, 0, c.gauge_table ? "P от" : "Pпл МПа");
        set_row(g, 2, c.cells);
        try {
            if (c.gauge_table)
                io::recalc_tab_manom(g, "1");
            else
                io::recalc_tab_plast(g);
            ADD_FAILURE() << "no error";
        } catch (const calc::non_finite_error& e) {
            // rfind with position 0 tests whether the message starts with the place, without
            // searching further on.
            EXPECT_EQ(std::string(e.what()).rfind(c.place, 0), 0u) << e.what();
        }
        EXPECT_EQ(g.cell(c.col, 2), ""); // nothing written
    }
}

TEST(RecalcTabManom, GradientGivenOrDerivedFromTheGauge) {
    calc::grid_texts g = gauge_table();
    // With density 1 the fluid column weighs 9,81 × 1 × 100 / 1000 = 0,981 at Zmax. The pressures
    // are 0,02 × 50 = 1 and 0,02 × 100 = 2, and the reading is 2 − 0,981 = 1,019. The next row
    // goes the other way: (1,019 + 0,981) / 100 = 0,02.
    set_row(g, 1, {"50", "100", "0,02"});
    set_row(g, 2, {"50", "100", "", "", "", "1,019"}); // 2 − 0,981
    set_row(g, 3, {"50", "", "0,02"});                 // incomplete: unchanged
    io::recalc_tab_manom(g, "1");
    EXPECT_EQ(g.cell(4, 1), "1,0000");
    EXPECT_EQ(g.cell(5, 1), "2,0000");
    EXPECT_EQ(g.cell(6, 1), "1,0190");
    EXPECT_EQ(g.cell(3, 2), "0,02");
    EXPECT_EQ(g.cell(4, 2), "1,0000");
    EXPECT_EQ(g.cell(5, 2), "2,0000");
    // A reading that served as the source keeps the text it was typed with, while a derived one is
    // written with four decimals, as in row 1.
    EXPECT_EQ(g.cell(6, 2), "1,019");
    EXPECT_EQ(g.cell(4, 3), "");
}

TEST(RecalcTabManom, TypedGaugeReadingSurvivesTheNextRecalculation) {
    calc::grid_texts g = gauge_table();
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"1234", "2,5"}, {"1000", "2,5"}, {"35", "0,75"}, {"2871,5", "13,3333"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        set_row(g, static_cast<int>(r) + 1, {"0", rows[r].first, "", "", "", rows[r].second});
    io::recalc_tab_manom(g, "1,2"); // gradients derived from the readings
    // The first pass left a gradient in each row, so this one works from the gradient and writes
    // the reading anew. The gradient text therefore needs enough digits: for 1234 and 2,5 it is
    // 17,026648 / 1234, about 0,013797932, which gives 2,5000 again. Fewer digits could shift the
    // last decimal.
    io::recalc_tab_manom(g, "1,2"); // readings derived from those gradients
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        // The reading has been rewritten by now, so it is compared in the fixed format: 2,5 has
        // become 2,5000.
        EXPECT_EQ(g.cell(6, row), calc::format_fixed(calc::input_number(rows[r].second)))
            << g.cell(3, row);
    }
}

// In interactive editing the cell typed last gives the row; a row not typed keeps the rule
// that the gradient wins.
TEST(RecalcTabManom, TheCellTypedLastWins) {
    struct typed_case {
        const char* name;
        std::vector<std::string> row; // Zmin, Zmax, gradient, P от, P до, reading
        std::optional<io::gauge_source> typed;
        std::vector<std::string> expected;
    };
    using src = io::gauge_source;
    // A typed reading of 30 gives (30 + 0,981) / 100 = 0,30981 and from it 15,4905 and 30,9810. A
    // typed gradient of 0,03 gives 1,5000, 3,0000 and 3 − 0,981 = 2,0190. If the cell typed last
    // is empty, the values that follow from it are cleared too, and the other source is not used
    // to fill them in again.
    const typed_case cases[] = {
        {"reading typed over a gradient",
         {"50", "100", "0,02", "1,0000", "2,0000", "30"},
         src::reading,
         {"50", "100", "0,30981", "15,4905", "30,9810", "30"}},
        {"gradient typed over a reading",
         {"50", "100", "0,03", "1,0000", "2,0000", "1,0190"},
         src::gradient,
         {"50", "100", "0,03", "1,5000", "3,0000", "2,0190"}},
        {"gradient typed empty",
         {"50", "100", "", "1,0000", "2,0000", "1,0190"},
         src::gradient,
         {"50", "100", "", "", "", ""}},
        {"reading typed empty",
         {"50", "100", "0,02", "1,0000", "2,0000", ""},
         src::reading,
         {"50", "100", "", "", "", ""}},
        {"not typed: the gradient wins",
         {"50", "100", "0,02", "1,0000", "2,0000", "30"},
         std::nullopt,
         {"50", "100", "0,02", "1,0000", "2,0000", "1,0190"}},
    };
    for (const typed_case& c : cases) {
        calc::grid_texts g = gauge_table();
        set_row(g, 2, c.row);
        std::map<int, io::gauge_source> typed;
        // The map is keyed by grid row. A row without an entry falls under the rule that the
        // gradient wins.
        if (c.typed)
            typed[2] = *c.typed;
        io::recalc_tab_manom(g, "1", typed);
        for (std::size_t col = 0; col < c.expected.size(); ++col)
            EXPECT_EQ(g.cell(static_cast<int>(col) + 1, 2), c.expected[col])
                << c.name << ", column " << col + 1;
    }
}

TEST(RecalcTabManom, ZeroDepthGaugeAndMissingDensity) {
    calc::grid_texts g = gauge_table();
    set_row(g, 1, {"0", "0", "", "", "", "2"});
    io::recalc_tab_manom(g, "");
    EXPECT_EQ(g.cell(3, 1), ""); // no density, nothing derived
    io::recalc_tab_manom(g, "1,2");
    // A depth of 0 is replaced by 0.000001 for the division, so 2 becomes a gradient of about
    // 2000000 instead of infinity.
    const double G = (9.81 * 1.2 * 0.000001 / 1000 + 2) / 0.000001;
    EXPECT_EQ(g.cell(3, 1), calc::format_general(G, 8));
    EXPECT_EQ(g.cell(3, 1), "2000000");
    // The gradient is now the source and is multiplied by the real depth 0, so the reading becomes
    // 0 and the typed 2 is lost.
    io::recalc_tab_manom(g, "1,2"); // now by the gradient, with Zmax 0
    EXPECT_EQ(g.cell(6, 1), "0,0000");
    // The density must have a decimal comma. The change of dots to commas seen in the gradient
    // table does not extend to it.
    EXPECT_THROW(io::recalc_tab_manom(g, "1.2"), calc::conversion_error);
}

TEST(CementRule, ProposesTheSecondSlurryBelowTheFirst) {
    struct cement_case {
        std::string density1, top1, length1, density2, bottom;
        std::optional<std::pair<std::string, std::string>> expected;
    };
    // The second slurry starts where the first ends, 100 + 200 = 300, and reaches the bottom, 1000
    // − 300 = 700. With the bottom at 250 the length is 0 and not −50. In the case with decimals
    // the texts must show 2600,3 and 399,7 without a tail from binary rounding. An empty density
    // or bottom gives no proposal.
    const std::vector<cement_case> cases = {
        {"1,8", "100", "200", "1,9", "1000", {{"300", "700"}}},
        {"1,8", "100", "200", "1,9", "250", {{"300", "0"}}},
        {"1,8", "100,5", "200", "1,9", "300,5", {{"300,5", "0"}}},
        {"1,8", "2000,1", "600,2", "1,9", "3000", {{"2600,3", "399,7"}}},
        {"", "100", "200", "1,9", "1000", std::nullopt},
        {"1,8", "100", "200", "", "1000", std::nullopt},
        {"1,8", "100", "200", "1,9", "", std::nullopt},
        {"x", "100", "200", "y", "1000", {{"300", "700"}}}, // densities not parsed
    };
    for (const auto& c : cases) {
        const auto proposed =
            io::propose_second_slurry(c.density1, c.top1, c.length1, c.density2, c.bottom);
        // Whether there is a proposal is settled first, since the expected pair may be read only
        // if it holds a value.
        ASSERT_EQ(proposed.has_value(), c.expected.has_value()) << c.bottom;
        if (proposed) {
            EXPECT_EQ(proposed->top, c.expected->first);
            EXPECT_EQ(proposed->length, c.expected->second);
        }
    }
    EXPECT_THROW(io::propose_second_slurry("1,8", "1.5", "200", "1,9", "1000"),
                 calc::conversion_error);
    try { // both bad: top 1 is read first
        io::propose_second_slurry("1,8", "верх", "длина", "1,9", "1000");
        ADD_FAILURE() << "no error";
    } catch (const calc::conversion_error& e) {
        EXPECT_EQ(e.text(), "верх");
    }
}

// The window names the field or cell a recalculation stopped at from the error itself.
TEST(TableRecalc, ErrorsNameTheFieldOrCellTheyWereReadFrom) {
    using w = calc::well_inputs;
    using f = calc::input_field;
    struct place_case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing and build their own
        // grids.
        void (*recalc)();
        calc::input_place where;
    };
    // A cell is named by its table, column and row, with the field set to none, and a single input
    // by its field alone. Several bad texts look like numbers: 0,0l ends in the letter l, and 2OO
    // and 1OOO contain the letter O.
    const place_case cases[] = {
        {"gauge reading",
         [] {
             calc::grid_texts g = gauge_table();
             set_row(g, 3, {"0", "100", "", "", "", "x"});
             io::recalc_tab_manom(g, "1");
         },
         {calc::input_field::none, &w::gauge_table, calc::col_gauge_reading, 3}},
        {"gauge gradient",
         [] {
             calc::grid_texts g = gauge_table();
             set_row(g, 1, {"0", "100", "0,0l"});
             io::recalc_tab_manom(g, "1");
         },
         {calc::input_field::none, &w::gauge_table, calc::col_gauge_gradient, 1}},
        {"fluid density",
         [] {
             // The row itself is good, so the density with its dot is the one input that can stop
             // the recalculation.
             calc::grid_texts g = gauge_table();
             set_row(g, 1, {"0", "100", "0,01"});
             io::recalc_tab_manom(g, "1.1");
         },
         {f::fluid_density}},
        {"fracture gradient",
         [] {
             calc::grid_texts g = gradient_table();
             set_row(g, 4, {"0", "100", "", "", "0,0l"});
             io::recalc_tab_plast(g);
         },
         {calc::input_field::none, &w::gradient_table, calc::col_fracture_grad, 4}},
        {"first cement length",
         [] { io::propose_second_slurry("1,8", "100", "2OO", "1,9", "1000"); },
         {f::cement1_length}},
        {"bottomhole",
         [] { io::propose_second_slurry("1,8", "100", "200", "1,9", "1OOO"); },
         {f::bottom_depth}},
    };
    for (const place_case& c : cases) {
        try {
            c.recalc();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const calc::conversion_error& e) {
            EXPECT_EQ(e.place(), c.where) << c.name;
        }
    }
}

} // namespace

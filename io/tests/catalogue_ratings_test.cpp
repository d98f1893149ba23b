#include "io/casing_catalogue.h"

#include "calc/input_number.h"
#include "io/settings_groups.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr double kn_per_lbf = 0.0044482216152605;
constexpr double mpa_per_psi = kn_per_lbf * 1000 / (25.4 * 25.4);

io::casing_entry pipe(const char* collapse, const char* burst, const char* yield,
                      const char* body_yield) {
    return io::make_casing_entry(io::casing_texts{"177,80", "9,19", "N80", collapse, burst, "38,69",
                                                  yield, body_yield, "", "", "2620"});
}

} // namespace

// The shipped catalogue lists the published ratings of its pipes. Its millimetres and MPa are
// conversions of the inch sizes and psi grades, so a rating near a rounding boundary of the
// tables may come out one step (10 psi, 1 000 lbf) off, plus the catalogue's own last digit.
// Two published collapse ratings are a further step off: the tables computed them with the
// coefficients rounded as printed (5" 18 lb/ft N80) or rounded them down (4½" 13,5 lb/ft P110).
TEST(CatalogueRatings, TheShippedCatalogueAgreesWithTheRatingsItsPipesGive) {
    QFile file(QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const io::casing_catalogue catalogue =
        io::catalogue_from_ini(io::ini_file::from_bytes(file.readAll()));
    ASSERT_EQ(catalogue.size(), 48u);
    const std::string two_steps[] = {"Dк=114,30мм dст=7,37мм груп.пр=P110",
                                     "Dк=127,00мм dст=9,19мм груп.пр=N80"};
    for (const io::casing_entry& row : catalogue) {
        const std::string& label = row[io::casing_entry::label];
        SCOPED_TRACE(label);
        const auto ratings = io::computed_ratings(row);
        ASSERT_TRUE(ratings);
        EXPECT_TRUE(io::rating_departures(row).empty());
        const bool collapse_two_steps =
            std::find(std::begin(two_steps), std::end(two_steps), label) != std::end(two_steps);
        const struct {
            io::casing_entry::field field;
            double computed;
            double allowed;
        } ratings_of_row[] = {
            {io::casing_entry::collapse, ratings->collapse,
             (collapse_two_steps ? 2 : 1) * 10 * mpa_per_psi + 0.005},
            {io::casing_entry::burst, ratings->burst, 10 * mpa_per_psi + 0.005},
            {io::casing_entry::body_yield, ratings->body_yield, 1000 * kn_per_lbf + 0.5},
        };
        for (const auto& r : ratings_of_row)
            EXPECT_NEAR(calc::input_number(row[r.field]), r.computed, r.allowed) << r.field;
    }
}

TEST(CatalogueRatings, AnEmptyRatingIsTheComputedOne) {
    const struct {
        const char* name;
        io::casing_entry row;
        std::array<const char*, 3> texts; // collapse, burst, body yield
        bool complete;
    } cases[] = {
        {"given", pipe("40", "50", "551,6", "2700"), {"40", "50", "2700"}, true},
        {"computed", pipe("", "", "551,6", ""), {"37,23", "49,92", "2687"}, true},
        {"no yield strength", pipe("", "50", "", ""), {"", "50", ""}, false},
        {"a yield strength that is no number", pipe("40", "", "N80", ""), {"40", "", ""}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < io::rated_fields.size(); ++i)
            EXPECT_EQ(io::text_or_rating(c.row, io::rated_fields[i].field), c.texts[i]);
        EXPECT_EQ(io::text_or_rating(c.row, io::casing_entry::group), "N80");
        EXPECT_EQ(io::is_complete(c.row), c.complete);
    }
    io::casing_entry no_group = pipe("", "", "551,6", "");
    no_group.fields[io::casing_entry::group].clear();
    EXPECT_FALSE(io::is_complete(no_group));
}

// More than 1 % off, in either direction; an empty or unreadable text departs from nothing.
TEST(CatalogueRatings, GivenRatingsThatDepartFromTheComputedOnes) {
    const std::vector<io::rating_departure> departures =
        io::rating_departures(pipe("40", "49,4", "551,6", "x"));
    ASSERT_EQ(departures.size(), 2u);
    EXPECT_EQ(departures[0].where.field, io::casing_entry::collapse);
    EXPECT_EQ(departures[0].given, 40);
    EXPECT_NEAR(departures[0].computed, 37.23, 0.005);
    EXPECT_EQ(departures[1].where.field, io::casing_entry::burst);
    EXPECT_EQ(departures[1].given, 49.4);
    EXPECT_TRUE(io::rating_departures(pipe("37,5", "49,5", "551,6", "")).empty());
    EXPECT_TRUE(io::rating_departures(pipe("40", "40", "", "")).empty());
}

// A computed rating is never written: the file keeps what was typed, byte for byte.
TEST(CatalogueRatings, EmptyRatingsAreStoredEmpty) {
    const QByteArray bytes("[cols_mas]\r\nlength=1\r\n[cols_mas 0]\r\n0=177,80\r\n1=9,19\r\n"
                           "2=N80\r\n3=\r\n4=\r\n5=38,69\r\n6=551,6\r\n10=2620\r\n");
    const io::casing_catalogue catalogue = io::catalogue_from_ini(io::ini_file::from_bytes(bytes));
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue[0].fields, pipe("", "", "551,6", "").fields);
    EXPECT_EQ(io::catalogue_to_ini(catalogue).to_bytes(), bytes);
}

#include "calc/pipe_ratings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kn_per_lbf = 0.0044482216152605;
constexpr double mpa_per_psi = kn_per_lbf * 1000 / (25.4 * 25.4);

// The tables' rounding step of a pressure, 10 psi, in MPa.
constexpr double pressure_step = 10 * mpa_per_psi;

} // namespace

// The coefficients as the published table prints them (A to three decimals, B four, C whole,
// F three, G four, the limits two).
TEST(PipeRatings, CollapseCoefficientsOfEachGrade) {
    const struct {
        double yield_psi, A, B, C, F, G, yield_plastic, plastic_transition, transition_elastic;
    } grades[] = {
        {40000, 2.950, 0.0465, 754, 2.063, 0.0325, 16.40, 27.01, 42.64},
        {55000, 2.991, 0.0541, 1206, 1.989, 0.0360, 14.81, 25.01, 37.21},
        {65000, 3.021, 0.0591, 1506, 1.982, 0.0388, 14.13, 23.88, 34.39},
        {80000, 3.071, 0.0667, 1955, 1.998, 0.0434, 13.38, 22.47, 31.02},
        {90000, 3.106, 0.0718, 2254, 2.017, 0.0466, 13.01, 21.69, 29.18},
        {95000, 3.124, 0.0743, 2404, 2.029, 0.0482, 12.85, 21.33, 28.36},
        {110000, 3.181, 0.0819, 2852, 2.066, 0.0532, 12.44, 20.41, 26.22},
        {125000, 3.239, 0.0895, 3301, 2.106, 0.0582, 12.11, 19.63, 24.46},
    };
    for (const auto& g : grades) {
        SCOPED_TRACE(g.yield_psi);
        const calc::collapse_coefficients k = calc::collapse_coefficients_at(g.yield_psi);
        EXPECT_NEAR(k.A, g.A, 0.0005);
        EXPECT_NEAR(k.B, g.B, 0.00005);
        EXPECT_NEAR(k.C, g.C, 0.5);
        EXPECT_NEAR(k.F, g.F, 0.0005);
        EXPECT_NEAR(k.G, g.G, 0.00005);
        EXPECT_NEAR(k.yield_plastic, g.yield_plastic, 0.005);
        EXPECT_NEAR(k.plastic_transition, g.plastic_transition, 0.005);
        EXPECT_NEAR(k.transition_elastic, g.transition_elastic, 0.005);
    }
}

// Published ratings, one pipe or more in each collapse regime.
TEST(PipeRatings, PublishedRatings) {
    const struct {
        const char* pipe;
        double D, t, yield; // mm, mm, MPa
        calc::collapse_regime regime;
        double collapse, burst, body_yield; // psi, psi, lbf
    } pipes[] = {
        {"7\" 26 lb/ft N80", 177.8, 9.19, 551.6, calc::collapse_regime::plastic, 5410, 7240,
         604000},
        {"7\" 26 lb/ft P110", 177.8, 9.19, 758.4, calc::collapse_regime::plastic, 6230, 9960,
         830000},
        {"9 5/8\" 47 lb/ft N80", 244.48, 11.99, 551.6, calc::collapse_regime::plastic, 4760, 6870,
         1086000},
        {"13 3/8\" 68 lb/ft K55", 339.72, 12.19, 379.2, calc::collapse_regime::transition, 1950,
         3450, 1069000},
        {"20\" 94 lb/ft J55", 508.0, 11.13, 379.2, calc::collapse_regime::elastic, 520, 2110,
         1480000},
        {"2 7/8\" 6,5 lb/ft N80", 73.02, 5.51, 551.6, calc::collapse_regime::yield, 11170, 10570,
         145000},
    };
    for (const auto& p : pipes) {
        SCOPED_TRACE(p.pipe);
        const auto ratings = calc::pipe_ratings_of(p.D, p.t, p.yield);
        ASSERT_TRUE(ratings);
        EXPECT_EQ(ratings->regime, p.regime);
        // The metric sizes are conversions of the published inch sizes rounded to 0,01 mm,
        // which may move a rating across one rounding step of the tables; every rating is a
        // whole number of those steps.
        const struct {
            double value, unit, published, step;
        } values[] = {{ratings->collapse, mpa_per_psi, p.collapse, 10},
                      {ratings->burst, mpa_per_psi, p.burst, 10},
                      {ratings->body_yield, kn_per_lbf, p.body_yield, 1000}};
        for (const auto& v : values) {
            const double steps = v.value / v.unit / v.step;
            EXPECT_NEAR(steps, v.published / v.step, 1 + 1e-9);
            EXPECT_NEAR(steps, std::round(steps), 1e-9);
        }
    }
}

// Under a lowered yield strength the yield regime keeps the same share of its collapse
// rating; a thinner wall keeps more.
TEST(PipeRatings, CollapseAtALoweredYieldStrength) {
    constexpr double share = 0.8;
    const struct {
        double D, t, yield;
        bool keeps_share;
    } pipes[] = {{73.02, 5.51, 551.6, true}, {177.8, 9.19, 551.6, false}};
    for (const auto& p : pipes) {
        const auto full = calc::collapse_rating_of(p.D, p.t, p.yield);
        const auto lowered = calc::collapse_rating_of(p.D, p.t, share * p.yield);
        ASSERT_TRUE(full && lowered);
        EXPECT_EQ(lowered->regime, full->regime);
        if (p.keeps_share)
            EXPECT_NEAR(lowered->pressure, share * full->pressure, pressure_step);
        else
            EXPECT_GT(lowered->pressure, share * full->pressure + pressure_step);
    }
}

TEST(PipeRatings, NoRatingsWithoutAPipe) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double D, t, yield;
    } cases[] = {{177.8, 0, 551.6},   {177.8, -9.19, 551.6}, {177.8, 88.9, 551.6},
                 {177.8, 9.19, 0},    {177.8, 9.19, -551.6}, {nan, 9.19, 551.6},
                 {177.8, nan, 551.6}, {177.8, 9.19, nan}};
    for (const auto& c : cases)
        EXPECT_FALSE(calc::pipe_ratings_of(c.D, c.t, c.yield))
            << c.D << " " << c.t << " " << c.yield;
}

TEST(PipeRatings, TextsAndTolerance) {
    EXPECT_EQ(calc::rating_text(calc::rating::collapse, 5410 * mpa_per_psi), "37,30");
    EXPECT_EQ(calc::rating_text(calc::rating::burst, 7240 * mpa_per_psi), "49,92");
    EXPECT_EQ(calc::rating_text(calc::rating::body_yield, 604000 * kn_per_lbf), "2687");
    const struct {
        double given;
        bool departs;
    } cases[] = {{37.3, false}, {37.67, false}, {36.93, false}, {37.68, true}, {36.92, true}};
    for (const auto& c : cases)
        EXPECT_EQ(calc::departs_from_rating(c.given, 37.3), c.departs) << c.given;
}

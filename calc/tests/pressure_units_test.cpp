#include "calc/number_format.h"
#include "test_well.h"

namespace {

using test_well::near;
using test_well::node_at;

// The pressure unit besides MPa is the technical atmosphere: 1 kgf/cm2 = 0,0980665 MPa.
TEST(PressureUnits, AtmIsKgfPerSquareCentimetre) {
    EXPECT_DOUBLE_EQ(calc::atm_per_mpa * 0.0980665, 1.0);

    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "1000";
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    const std::size_t bottom = node_at(s, 1000);
    ASSERT_TRUE(near(s.base_mas[calc::base_formation][bottom], 10.0)); // the default 0,01 MPa/m
    EXPECT_EQ(calc::format_fixed(s.base_mas[calc::base_formation][bottom] * calc::atm_per_mpa, 2),
              "101,97");
}

// A metre of slurry of 1 g/cm3 presses 0,1 kgf/cm2: as much as a metre of fluid of 1 g/cm3
// under standard gravity, the fluid column of the operation case.
TEST(PressureUnits, ASlurryWeighsAsAFluidOfTheSameDensity) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "1000";
    in.fluid_density = "1";
    in.level_drop_depth = "0";
    in.slurries[0].density = "1";
    in.slurries[0].top = "0";
    in.slurries[0].length = "1000";
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    calc::calc_cement(in, s);
    calc::calc_exploit(in, s);
    for (double z : {1.0, 500.0, 1000.0}) {
        const std::size_t i = node_at(s, z);
        // Load plus the fluid inside is the slurry column; formation minus load, the fluid one.
        const double slurry = s.cement_mas[0][i] + s.base_mas[calc::base_fluid][i];
        const double fluid = s.base_mas[calc::base_formation][i] - s.exploit_mas[0][i];
        EXPECT_TRUE(near(slurry, fluid)) << z;
        EXPECT_TRUE(near(slurry, 0.00980665 * z)) << z;
    }
}

} // namespace

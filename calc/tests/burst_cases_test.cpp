#include "test_well.h"

namespace {

using test_well::node_at;

// A 3 000 m well with a formation gradient of 0,0105 MPa/m and a fracture gradient of 0,017:
// outside every string the backup is 0,011·z, above the formation pressure everywhere.
calc::well_inputs burst_well() {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "3000";
    in.fluid_density = "1,2";
    in.upper().depth = "1500";
    in.lower().depth = "3000";
    return in;
}

calc::calc_state profiled(const calc::well_inputs& in) {
    calc::calc_state s;
    s.default_grad[0] = 0.0105;
    s.default_grad[1] = 0.017;
    calc::calc_base_profile(in, s);
    return s;
}

struct expected_load {
    double z;
    double internal; // MPa, as worked out by hand
};

// Pi − 0,011·z at each depth, to the 0,001 MPa the worked examples give.
void expect_loads(const std::vector<double>& load, const calc::calc_state& s,
                  const std::vector<expected_load>& expected) {
    for (const expected_load& e : expected)
        EXPECT_NEAR(load[node_at(s, e.z)], e.internal - 0.011 * e.z, 0.001) << e.z;
}

// Pоп 15 MPa with water on the lower string: 15,000 / 13,215 / 11,430 MPa at 0 / 1 500 /
// 3 000 m. Without its own fluid the test takes the well's; a string without a test pressure
// is not tested, and the load ends at each string's shoe.
TEST(CalcPressureTest, TheTestPressureOverItsFluidColumn) {
    calc::well_inputs in = burst_well();
    in.cases.test_pressure[calc::lower_string] = "15";
    in.cases.test_fluid_density[calc::lower_string] = "1,00";
    calc::calc_state s = profiled(in);
    calc::calc_pressure_test(in, s);
    const std::vector<double>& lower = s.pressure_test_mas[calc::lower_string];
    EXPECT_NEAR(lower[node_at(s, 0)], 15.000, 0.0005);
    EXPECT_NEAR(lower[node_at(s, 1500)], 13.215, 0.0005);
    EXPECT_NEAR(lower[node_at(s, 3000)], 11.430, 0.0005);
    EXPECT_TRUE(s.pressure_test_mas[calc::upper_string].empty());

    in.cases.test_pressure[calc::upper_string] = "10";
    calc::calc_pressure_test(in, s);
    const std::vector<double>& upper = s.pressure_test_mas[calc::upper_string];
    ASSERT_EQ(upper.size(), 1501u);
    EXPECT_NEAR(upper.back(), 10 + 1.2 * 9.81e-3 * 1500 - 16.5, 1e-9);
}

// ρг 0,2 from 31,5 MPa at the bottom: 25,614 / 28,557 / 31,500 MPa at 0 / 1 500 / 3 000 m in
// the lower string; the upper string's shoe at 1 500 m holds 25,5 MPa, so 22,557 at its top.
TEST(CalcGasFilled, TheGasColumnUnderAClosedWellhead) {
    calc::well_inputs in = burst_well();
    in.cases.gas_density = "0,2";
    calc::calc_state s = profiled(in);
    calc::calc_gas_filled(in, s);
    expect_loads(s.gas_filled_mas[calc::lower_string], s,
                 {{0, 25.614}, {1500, 28.557}, {3000, 31.500}});
    expect_loads(s.gas_filled_mas[calc::upper_string], s, {{0, 22.557}, {1500, 25.5}});

    in.cases.gas_density.clear();
    calc::calc_gas_filled(in, s);
    EXPECT_TRUE(s.gas_filled_mas[calc::lower_string].empty());
}

// Packer at 2 900 m under 1,10 fluid, the gas of 0,2 in the tubing: 25,614 / 41,800 / 56,908
// MPa at 0 / 1 500 / 2 900 m; below the packer the gas column. The upper string is not loaded.
TEST(CalcTubingLeak, TheShutInPressureOnThePackerFluid) {
    calc::well_inputs in = burst_well();
    in.cases.gas_density = "0,2";
    in.cases.packer_depth = "2900";
    in.cases.packer_fluid_density = "1,10";
    calc::calc_state s = profiled(in);
    calc::calc_tubing_leak(in, s);
    expect_loads(s.tubing_leak_mas[calc::lower_string], s,
                 {{0, 25.614}, {1500, 41.800}, {2900, 56.908}, {2950, 31.5 - 0.2 * 9.81e-3 * 50}});
    EXPECT_TRUE(s.tubing_leak_mas[calc::upper_string].empty());
}

// A loss zone given with its pressure: Zп 3 000 m, Pп 27,0 MPa, fluid 1,2 → L = 706,42 m,
// whatever the formation pressure there; without Pп the formation pressure at Zп counts.
TEST(CalcLostReturns, TheLevelBalancesTheLossZone) {
    calc::well_inputs in = burst_well();
    in.bottom_depth = "3500";
    in.cases.loss_depth = "3000";
    in.cases.loss_pressure = "27,0";
    calc::calc_state s = profiled(in);
    calc::calc_lost_returns(in, s);
    EXPECT_NEAR(s.lost_returns_level, 706.42, 0.005);

    in.cases.loss_pressure.clear();
    calc::calc_lost_returns(in, s);
    EXPECT_NEAR(s.lost_returns_level, 3000 - 31.5 / (1.2 * 9.81e-3), 1e-9);
}

} // namespace

/*
 * Checks FillScaleTables and LookUpK. The tables hold nineteen ratio–factor pairs in elements 1 to
 * 19. A lookup interpolates linearly between neighbouring pairs and holds the first or last factor
 * outside the table, and KText shows the factor cut to four decimals. The fixture fills NaN into
 * the unused element 0, so any lookup that reads it gives NaN.
 */
#include "core/scaling.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>

namespace vostramelid {
namespace {

class ScalingTest : public testing::Test {
 protected:
  ScalingTest() {
    FillScaleTables(LD_Table, K_Table);
    // Element 0 is never written by the program; poison it here so that a
    // lookup that reads it shows.
    LD_Table[0] = TaggedValue::Double(std::nan(""));
    K_Table[0] = TaggedValue::Double(std::nan(""));
  }
  // Looks up a ratio given as a Double against the fixture's tables.
  TaggedValue K(double ratio) const { return LookUpK(TaggedValue::Double(ratio), LD_Table, K_Table); }

  ScaleTable LD_Table;
  ScaleTable K_Table;
};

// Uses fresh tables, not the fixture's filled-in ones, to see that element 0 is left empty.
TEST_F(ScalingTest, FillsNineteenPairsAndLeavesElementZero) {
  ScaleTable ld, k;
  FillScaleTables(ld, k);
  EXPECT_TRUE(ld[0].empty());
  EXPECT_TRUE(k[0].empty());
  for (int i = 1; i < 20; ++i) {
    EXPECT_EQ(ld[i].kind(), TaggedValue::Kind::Integer) << i;
    EXPECT_EQ(k[i].kind(), TaggedValue::Kind::Double) << i;
    if (i > 1) {
      EXPECT_LT(ld[i - 1], ld[i]) << "ratios strictly increase at " << i;
      EXPECT_LT(k[i - 1], k[i]) << "factors strictly increase at " << i;
    }
  }
  EXPECT_EQ(ld[1].number(), 20.0);
  EXPECT_EQ(ld[19].number(), 20000.0);
}

// Each table ratio gives exactly its factor, shown as the table writes it.
TEST_F(ScalingTest, TablePointsGiveTheirFactors) {
  const struct {
    double ratio;
    double factor;
    const char* text;
  } points[] = {{20, 0.924, "0.924"},    {40, 0.944, "0.944"},     {60, 0.951, "0.951"},
                {80, 0.9548, "0.9548"},  {100, 0.957, "0.957"},    {150, 0.961, "0.961"},
                {200, 0.963, "0.963"},   {400, 0.967, "0.967"},    {600, 0.969, "0.969"},
                {800, 0.97, "0.97"},     {1000, 0.971, "0.971"},   {1500, 0.972, "0.972"},
                {2000, 0.973, "0.973"},  {4000, 0.975, "0.975"},   {6000, 0.976, "0.976"},
                {8000, 0.9768, "0.9768"}, {10000, 0.9775, "0.9775"}, {15000, 0.9785, "0.9785"},
                {20000, 0.979, "0.979"}};
  // The factor must be the table's exact double, and it must stay Double even though the ratios
  // are Integer.
  for (const auto& p : points) {
    const TaggedValue k = K(p.ratio);
    EXPECT_EQ(k.number(), p.factor) << "ratio " << p.ratio;
    EXPECT_EQ(k.kind(), TaggedValue::Kind::Double);
    EXPECT_EQ(KText(k), p.text) << "ratio " << p.ratio;
  }
}

struct LookupCase {
  const char* name;
  double ratio;
  double k;
  const char* text;
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class LookupTest : public ScalingTest, public testing::WithParamInterface<LookupCase> {};

TEST_P(LookupTest, InterpolatesInOrderAndCuts) {
  const LookupCase& c = GetParam();
  const TaggedValue k = K(c.ratio);
  // Bit comparison catches last-bit differences that come from the order of the interpolation's
  // operations.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(k.number()), std::bit_cast<std::uint64_t>(c.k))
      << "K " << std::setprecision(17) << k.number();
  EXPECT_EQ(KText(k), c.text);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// At ratio 44 the neighbours are 40 and 60: 0.944 plus a fifth of 0.007 lands one bit below
// 0.9454, so the text cuts to 0.9453. Likewise 19999 gives 0.9789999 and shows 0.9789, never
// rounded up. Ratios below 20, including negative infinity, give 0.924, and ratios above 20000
// give 0.979.
INSTANTIATE_TEST_SUITE_P(
    Ratios, LookupTest,
    testing::Values(LookupCase{"Negative", -299.7, 0.924, "0.924"}, LookupCase{"Zero", 0, 0.924, "0.924"},
                    LookupCase{"BelowTable", 10, 0.924, "0.924"},
                    LookupCase{"JustBelowFirstRatio", 19.999, 0.924, "0.924"},
                    LookupCase{"QuarterInterval", 25, 0.929, "0.929"},
                    LookupCase{"OperationOrderShowsInLastDigit", 44, 0.9453999999999999, "0.9453"},
                    LookupCase{"StartUpRatio", 299.7, 0.964994, "0.9649"},
                    // Any other grouping of the interpolation gives 0.950195.
                    LookupCase{"OperationOrderToTheBit", 57.7, 0.9501949999999999, "0.9501"},
                    LookupCase{"QuarterOfWideInterval", 2500, 0.9735, "0.9735"},
                    LookupCase{"ProductRoundsOntoWhole", 7000, 0.9763999999999999, "0.9764"},
                    LookupCase{"CutNotRoundedUp", 19999, 0.9789999, "0.9789"},
                    LookupCase{"FarAboveTable", 1000000, 0.979, "0.979"},
                    LookupCase{"InfiniteRatio", kInf, 0.979, "0.979"},
                    LookupCase{"NegativeInfiniteRatio", -kInf, 0.924, "0.924"},
                    LookupCase{"RatioJustBelow10556", 10555.999999999998, 0.9776112, "0.9776"}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// NaN compares false with every table ratio; the lookup must then return NaN rather than an end
// factor.
TEST_F(ScalingTest, NanRatioGivesNanFactor) {
  const TaggedValue k = K(std::nan(""));
  EXPECT_TRUE(std::isnan(k.number()));
  EXPECT_EQ(KText(k), "nan");
}

TEST_F(ScalingTest, EveryRatioInTheTableRangeStaysWithinItsInterval) {
  // K never decreases as the ratio grows and never leaves the factors' range.
  double previous = 0.0;
  // Steps of 0.75 from just below the first ratio to just past the last. ASSERT stops at the first
  // failure instead of reporting thousands.
  for (double r = 19.5; r < 20001.0; r += 0.75) {
    const double k = K(r).number();
    // previous starts at 0, so the first point is held only by the range checks.
    ASSERT_GE(k, previous) << r;
    ASSERT_GE(k, 0.924) << r;
    ASSERT_LE(k, 0.979) << r;
    previous = k;
  }
}

}  // namespace
}  // namespace vostramelid

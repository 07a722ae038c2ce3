/*
 * Drives crunchy, the calculator's recalculation, through the Calculator fixture. Each test checks
 * which result boxes a run rewrites, in what order and with what texts, and the LD_Ratio and K it
 * leaves. A full run writes 18 replacements in this order: the four free-space lengths, the same
 * four cut to three decimals, and the four velocity-corrected lengths. It then writes the ratio, K
 * from the scale tables, and the four K-corrected lengths. A zero frequency, velocity, diameter or
 * K ends the run before its stage. BoxTexts keeps the texts between runs and logs every write, so
 * tests compare both sequence and outcome.
 */
#include "core/recalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/result_texts.h"

namespace vostramelid::testing_support {
namespace {

using enum ResultBox;

// The calculator's state with its tables filled, as Form_Load fills them
// before anything else, and a store of the result texts that records every
// replacement.
class Calculator : public testing::Test {
 protected:
  // With recording on, BoxTexts appends each write to log as well as changing texts; the log-based
  // checks depend on this.
  Calculator() {
    FillScaleTables(LD_Table, K_Table);
    boxes.recording = true;
  }

  // Only the log is cleared. Texts, LD_Ratio and K carry over from earlier runs, which is what
  // lets a stopped run show what it left alone.
  void Run(double f, double v, TaggedValue d) {
    boxes.log.clear();
    crunchy(CrunchyInputs{f, v, d, LD_Table, K_Table}, LD_Ratio, K, boxes);
  }
  // Wraps the diameter as a Double, whereas StartUp passes an Integer; the next test shows both
  // kinds give the same writes.
  void Run(double f, double v, double d) { Run(f, v, TaggedValue::Double(d)); }
  void StartUp() {
    Run(kStartUpFrequency, kStartUpVelocityFactor, TaggedValue::Integer(kStartUpDiameter));
  }

  // LD_Ratio and K are passed to crunchy by reference and are written only when the run reaches
  // their stage.
  TaggedValue LD_Ratio, K;
  ScaleTable LD_Table, K_Table;
  BoxTexts boxes;
};

// The start-up free-space lengths 2.99793, 1.498965, 0.7494825 and 1.87370625 are written in full,
// then cut to 2.997, 1.498, 0.749 and 1.873. The ratio is 2.997 / (10 / 1000) = 299.7. K is
// 0.964994, shown cut to 0.9649. The first K-corrected length is 2.997 × 0.964994 ≈ 2.89209, cut
// to 2.892.
TEST_F(Calculator, StartUpValuesMakeEighteenReplacementsInOrder) {
  StartUp();
  const std::vector<Replacement> expected = {
      {wave1, "2.99793"},        {wave2, "1.498965"},     {wave4, "0.7494825"},
      {wave58, "1.87370625"},    {wave1, "2.997"},        {wave2, "1.498"},
      {wave4, "0.749"},          {wave58, "1.873"},       {wave1_c, "1.978"},
      {wave2_c, "0.988"},        {wave4_c, "0.494"},      {wave58_c, "1.236"},
      {Txt_LD_Ratio, "299.7"},   {Txt_K, "0.9649"},       {Txt_wave1_K, "2.892"},
      {Txt_wave2_K, "1.445"},    {Txt_wave4_K, "0.722"},  {Txt_wave58_K, "1.807"}};
  EXPECT_EQ(boxes.log, expected);
  EXPECT_EQ(boxes.texts, kStartUpResults);
  EXPECT_EQ(LD_Ratio.number(), 299.7);
  EXPECT_EQ(LD_Ratio.kind(), TaggedValue::Kind::Double);
  EXPECT_EQ(K.number(), 0.964994);
}

TEST_F(Calculator, DiameterAsIntegerOrDoubleGivesTheSameRun) {
  StartUp();
  const auto as_integer = boxes.log;
  Run(100, 0.66, 10.0);
  EXPECT_EQ(boxes.log, as_integer);
}

// At 14.2 the cut length 21.112 divided by the quotient 2/1000 comes out just below 10556, so the
// ratio shows 10555.999. K is looked up from that value and gives 0.9776112.
TEST_F(Calculator, RatioUsesTheGroupingOfTheDivisions) {
  Run(14.2, 0.8, 2.0);
  EXPECT_EQ(boxes.texts, ResultTexts({"21.112", "13.195", "10.556", "5.278", "16.889", "10.556", "8.444", "4.222",
                                      "10555.999", "0.9776", "20.639", "12.899", "10.319", "5.159"}));
  EXPECT_EQ(LD_Ratio.number(), 10555.999999999998);
  EXPECT_EQ(K.number(), 0.9776112);
}

// Each guard ends the run before its stage; the later boxes, LD_Ratio and K
// keep what the start-up run left, even where the user typed into them.
struct StopCase {
  const char* name;
  double freq, vel, dia;
  // Boxes the run must write, in log order; the frequency stop writes none.
  std::vector<ResultBox> rewritten;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class EarlyStop : public Calculator, public testing::WithParamInterface<StopCase> {};

// Every guard stops before the K-corrected boxes, so the typed text must survive. The inputs match
// the start-up run except for the zeroed one, so every box that is rewritten gets its old text.
TEST_P(EarlyStop, LeavesLaterBoxesAlone) {
  const StopCase& c = GetParam();
  StartUp();
  boxes.at(Txt_wave4_K) = "typed";
  const ResultTexts expected = boxes.texts;
  Run(c.freq, c.vel, c.dia);
  std::vector<ResultBox> written;
  for (const auto& [box, text] : boxes.log) written.push_back(box);
  EXPECT_EQ(written, c.rewritten);
  EXPECT_EQ(boxes.texts, expected) << "the rewritten boxes get the same texts again";
  EXPECT_EQ(LD_Ratio.number(), 299.7);
  EXPECT_EQ(K.number(), 0.964994);
}

// A negative-zero frequency stops the run just as zero does.
INSTANTIATE_TEST_SUITE_P(
    Guards, EarlyStop,
    testing::Values(
        StopCase{"FrequencyZero", 0, 0.66, 10, {}},
        StopCase{"NegativeZeroFrequency", -0.0, 0.66, 10, {}},
        StopCase{"VelocityZero", 100, 0, 10,
                 {wave1, wave2, wave4, wave58, wave1, wave2, wave4, wave58}},
        StopCase{"DiameterZero", 100, 0.66, 0,
                 {wave1, wave2, wave4, wave58, wave1, wave2, wave4, wave58, wave1_c, wave2_c, wave4_c, wave58_c}}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// All nineteen factors set to 0 make the lookup give K = 0. The run then writes its 14 boxes up to
// Txt_K and stops. The new wave1 of 5.995 at frequency 50 shows the earlier stages did run.
TEST_F(Calculator, ZeroFactorStopsBeforeTheKCorrectedLengths) {
  StartUp();
  for (int i = 1; i < 20; ++i) K_Table[i] = TaggedValue::Double(0);
  Run(50, 0.66, 10);
  ASSERT_EQ(boxes.log.size(), 14u);
  EXPECT_EQ(boxes.log.back(), Replacement(Txt_K, "0"));
  EXPECT_EQ(K.number(), 0.0);
  EXPECT_EQ(boxes.at(wave1), "5.995");
  for (ResultBox box : {Txt_wave1_K, Txt_wave58_K, Txt_wave2_K, Txt_wave4_K}) {
    EXPECT_EQ(boxes.at(box), kStartUpResults[Index(box)]) << BoxName(box);
  }
}

// An empty diameter ends the run where a zero diameter does: 12 writes, ratio box untouched.
TEST_F(Calculator, EmptyDiameterStopsLikeZero) {
  StartUp();
  const auto before = boxes.texts;
  Run(50, 0.66, TaggedValue());
  EXPECT_EQ(boxes.log.size(), 12u);
  EXPECT_EQ(boxes.at(Txt_LD_Ratio), before[Index(Txt_LD_Ratio)]);
}

// Velocity 0 stops each run after the free-space stages. After the second run only those four
// boxes show frequency 50, and the rest keep their start-up texts.
TEST_F(Calculator, AfterAVelocityStopOnlyFreeSpaceFollowsTheFrequency) {
  StartUp();
  Run(100, 0, 10);
  Run(50, 0, 10);
  ResultTexts expected = kStartUpResults;
  expected[Index(wave1)] = "5.995";
  expected[Index(wave58)] = "3.747";
  expected[Index(wave2)] = "2.997";
  expected[Index(wave4)] = "1.498";
  EXPECT_EQ(boxes.texts, expected);
}

// A full run overwrites a typed K in both the value and the box. A zero diameter stops before the
// K stage, so the typed 0.5 survives in both.
TEST_F(Calculator, TypedKIsOverwrittenOnlyWhenTheRunReachesIt) {
  StartUp();
  K = TaggedValue::Double(0.5);
  boxes.at(Txt_K) = "0.5";
  Run(100, 0.66, 10);
  EXPECT_EQ(K.number(), 0.964994);
  EXPECT_EQ(boxes.texts, kStartUpResults);

  K = TaggedValue::Double(0.5);
  boxes.at(Txt_K) = "0.5";
  Run(100, 0.66, 0);
  EXPECT_EQ(K.number(), 0.5);
  EXPECT_EQ(boxes.at(Txt_K), "0.5");
}

// Whole runs from a fresh store, texts in window order: full, 5/8, 1/2, 1/4 of
// each column, then the ratio, K and the K-corrected column.
struct RunCase {
  const char* name;
  double freq, vel, dia;
  // Fourteen texts, one for each box at its Index, in the order given above.
  std::vector<const char*> texts;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class FullRun : public Calculator, public testing::WithParamInterface<RunCase> {};

// No StartUp here. The run must still make all 18 writes, 14 boxes with the four free-space boxes
// written twice, since infinite and NaN values trip none of the zero guards.
TEST_P(FullRun, ShowsTheseTexts) {
  const RunCase& c = GetParam();
  Run(c.freq, c.vel, c.dia);
  ASSERT_EQ(c.texts.size(), kResultBoxes.size());
  for (const auto& [box, name] : kResultBoxes) EXPECT_EQ(boxes.at(box), c.texts[Index(box)]) << name;
  EXPECT_EQ(boxes.log.size(), 18u);
}

// A negative frequency or diameter passes the guards. A negative ratio, like zero or an infinite
// frequency's ratio of 0, gets the lowest factor 0.924. A NaN ratio makes K and every K-corrected
// length NaN.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FullRun,
    testing::Values(
        // The quotient lies just below 461.22, but the cut follows its text.
        RunCase{"CutFollowsTheShownText", 0.65, 0.66, 10,
                {"461.22", "288.262", "230.61", "115.305", "304.405", "190.252", "152.202", "76.101",
                 "46122", "0.979", "451.534", "282.208", "225.767", "112.883"}},
        // 0.7 times 7.57 lies just below 5.299.
        RunCase{"VelocityProductCutAsDouble", 9.9, 0.7, 10,
                {"30.282", "18.926", "15.141", "7.57", "21.197", "13.248", "10.598", "5.298",
                 "3028.2", "0.974", "29.495", "18.434", "14.747", "7.373"}},
        // Cutting 131.028 again would give 131.027: the product takes the
        // shown length as it reads back.
        RunCase{"VelocityProductOfTheShownLength", 1.43, 0.66, 10,
                {"209.645", "131.028", "104.822", "52.411", "138.365", "86.478", "69.182", "34.591",
                 "20964.5", "0.979", "205.242", "128.276", "102.62", "51.31"}},
        RunCase{"AllLengthsBelowAMillimetre", 300000, 0.66, 10,
                {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0.924", "0", "0", "0", "0"}},
        RunCase{"OneMillimetre", 299793, 0.66, 10,
                {"0.001", "0", "0", "0", "0", "0", "0", "0", "0.1", "0.924", "0", "0", "0", "0"}},
        RunCase{"CutOfAThreeDecimalValue", 4.59, 1, 10,
                {"65.314", "40.821", "32.657", "16.328", "65.313", "40.821", "32.656", "16.328",
                 "6531.399", "0.9762", "63.76", "39.849", "31.88", "15.939"}},
        RunCase{"NegativeFrequency", -100, 0.66, 10,
                {"-2.997", "-1.873", "-1.498", "-0.749", "-1.978", "-1.236", "-0.988", "-0.494",
                 "-299.7", "0.924", "-2.769", "-1.73", "-1.384", "-0.692"}},
        RunCase{"NegativeDiameter", 100, 0.66, -10,
                {"2.997", "1.873", "1.498", "0.749", "1.978", "1.236", "0.988", "0.494",
                 "-299.7", "0.924", "2.769", "1.73", "1.384", "0.692"}},
        // "0." followed by 320 zeros and a 1: the quotient overflows.
        RunCase{"FrequencyBelowTheRangeOfQuotients", 1e-321, 0.66, 10,
                {"inf", "inf", "inf", "inf", "inf", "inf", "inf", "inf", "inf", "0.979", "inf", "inf", "inf", "inf"}},
        // A 400-digit frequency reads as infinity; every length is then 0.
        RunCase{"InfiniteFrequency", std::numeric_limits<double>::infinity(), 0.66, 10,
                {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0.924", "0", "0", "0", "0"}},
        // dia / 1000 underflows to 0: the ratio is infinite.
        RunCase{"DiameterUnderflows", 100, 0.66, 1e-321,
                {"2.997", "1.873", "1.498", "0.749", "1.978", "1.236", "0.988", "0.494",
                 "inf", "0.979", "2.934", "1.833", "1.466", "0.733"}},
        // 0 divided by 0: the ratio and K are undefined.
        RunCase{"UndefinedRatio", 300000, 0.66, 1e-321,
                {"0", "0", "0", "0", "0", "0", "0", "0", "nan", "nan", "nan", "nan", "nan", "nan"}}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vostramelid::testing_support

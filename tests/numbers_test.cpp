/*
 * Checks the number conversions the calculator relies on. These are reading the leading number of
 * a typed text, writing a double as text and reading that text back, and cutting a value to a
 * count of decimals without rounding. It also checks the arithmetic and comparisons of
 * TaggedValue, which keeps an integer or a double kind. Each case table is a parameterised suite
 * whose case name becomes the test name, so a failure names its input rather than an index.
 * Several checks compare bit patterns so that the sign of a zero or a last-bit difference cannot
 * pass unnoticed.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace vostramelid {
namespace {

// Expected result of the overflow cases, both when reading text and when cutting a value.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One reading case: name becomes the test name, text is what is typed, expected is the double
// NumberFromText must return.
struct FromTextCase {
  const char* name;
  std::string text;
  double expected;
};
// googletest prints a parameter through PrintTo on failure; printing only the name keeps the
// 400-character texts out of the output.
void PrintTo(const FromTextCase& c, std::ostream* os) { *os << c.name; }

class NumberFromTextTest : public testing::TestWithParam<FromTextCase> {};

TEST_P(NumberFromTextTest, ReadsTheLeadingNumber) {
  const FromTextCase& c = GetParam();
  const double got = NumberFromText(c.text);
  // Comparing bit patterns tells -0.0 from 0.0, which EXPECT_EQ on the doubles would treat as
  // equal, so the NegativeZero and TooSmallNegativeIsZero cases really check the sign.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.expected))
      << '"' << c.text << "\" gave " << got;
}

// Reading skips leading blanks and tabs, takes an optional sign, digits and one point, and stops
// at the first other character. So "1,5" gives 1, "1e5" gives 1 and "0x10" gives 0, and a text
// with no digit after the sign gives 0. Values past the double range become a signed infinity,
// values below it become a signed zero, and subnormals are kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberFromTextTest,
    testing::Values(
        FromTextCase{"Whole100", "100", 100.0}, FromTextCase{"Whole10", "10", 10.0},
        FromTextCase{"StartUpVelocity", "0.66", 0.66},
        FromTextCase{"TrailingUnitIgnored", "12.5 MHz", 12.5},
        FromTextCase{"SecondPointEndsNumber", "1.2.3", 1.2},
        FromTextCase{"CommaEndsNumber", "1,5", 1.0}, FromTextCase{"CommaIsNoDecimalSeparator", "0,66", 0.0},
        FromTextCase{"Empty", "", 0.0}, FromTextCase{"Letters", "abc", 0.0}, FromTextCase{"Unit", "MHz", 0.0},
        FromTextCase{"Minus", "-5", -5.0}, FromTextCase{"Plus", "+5", 5.0},
        FromTextCase{"LeadingBlanksAndTabs", " \t 7.5", 7.5},
        FromTextCase{"BlankAfterSignEndsIt", "- 5", 0.0},
        FromTextCase{"LonePoint", ".", 0.0}, FromTextCase{"LoneMinus", "-", 0.0},
        FromTextCase{"PointFirst", ".5", 0.5}, FromTextCase{"PointLast", "5.", 5.0},
        FromTextCase{"MinusPointFirst", "-.25", -0.25},
        FromTextCase{"NoExponent", "1e5", 1.0}, FromTextCase{"NoHexPrefix", "0x10", 0.0},
        FromTextCase{"NoInfinity", "inf", 0.0}, FromTextCase{"NoNan", "nan", 0.0},
        FromTextCase{"NegativeZero", "-0", -0.0},
        FromTextCase{"DigitsBeyondADoubleRound", "0.1000000000000000055511151231257827", 0.1},
        FromTextCase{"TooLargeIsInfinity", std::string(400, '9'), kInf},
        FromTextCase{"TooLargeNegative", "-" + std::string(400, '9') + ".5", -kInf},
        FromTextCase{"SubnormalKept", "0." + std::string(320, '0') + "1", 1e-321},
        FromTextCase{"TooSmallIsZero", "0." + std::string(400, '0') + "1", 0.0},
        FromTextCase{"TooSmallNegativeIsZero", "-0." + std::string(400, '0') + "1", -0.0}),
    [](const testing::TestParamInfo<FromTextCase>& info) { return std::string(info.param.name); });

// One writing case: value is written, text is what TextFromNumber must give, and read_back is what
// ReadBack must make of that text.
struct TextCase {
  const char* name;
  double value;
  const char* text;
  double read_back;  // the double nearest to the decimal shown
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextFromNumberTest : public testing::TestWithParam<TextCase> {};

// Writing and reading back need not return the value. For 2/3 the shown text has fifteen
// significant digits and reads back as 0.666666666666667, not 2/3.
TEST_P(TextFromNumberTest, WritesAndReadsBack) {
  const TextCase& c = GetParam();
  EXPECT_EQ(TextFromNumber(c.value), c.text);
  // ReadBack, unlike NumberFromText, must turn "nan" and "inf" back into those values, as the Nan
  // and Infinity cases require.
  const double back = ReadBack(c.text);
  // NaN never compares equal, so the NaN cases only check that "nan" reads back as some NaN; their
  // read_back field of 0.0 is not used.
  if (std::isnan(c.value)) {
    EXPECT_TRUE(std::isnan(back));
  } else {
    EXPECT_EQ(back, c.read_back);
  }
}

// Fifteen significant digits make the largest double below 1 show as "1", and the largest double
// show as a text above the double range that reads back as infinity. Negative zero is written
// without a sign. 2.99793e15 and 9.9931e-05 take exponent form while 0.0001 stays plain.
INSTANTIATE_TEST_SUITE_P(
    Values, TextFromNumberTest,
    testing::Values(TextCase{"Integer100", 100.0, "100", 100.0}, TextCase{"StartUpVelocity", 0.66, "0.66", 0.66},
                    TextCase{"Wavelength", 299.793 / 100, "2.99793", 2.99793},
                    TextCase{"FiveEighths", 299.793 / 100 * 0.625, "1.87370625", 1.87370625},
                    TextCase{"CutLength", 2997.0 / 1000, "2.997", 2997.0 / 1000},
                    TextCase{"FifteenDigits", 2.0 / 3, "0.666666666666667", 0.666666666666667},
                    TextCase{"LargestBelowOne", std::nextafter(1.0, 0.0), "1", 1.0},
                    TextCase{"Zero", 0.0, "0", 0.0}, TextCase{"NegativeZero", -0.0, "0", 0.0},
                    TextCase{"Negative", -2.997, "-2.997", -2.997}, TextCase{"Whole", 2000.0, "2000", 2000.0},
                    TextCase{"ExponentLarge", 2.99793e15, "2.99793e+15", 2.99793e15},
                    TextCase{"ExponentSmall", 9.9931e-05, "9.9931e-05", 9.9931e-05},
                    TextCase{"PlainSmall", 0.0001, "0.0001", 0.0001},
                    TextCase{"Infinity", kInf, "inf", kInf}, TextCase{"NegativeInfinity", -kInf, "-inf", -kInf},
                    TextCase{"Nan", std::nan(""), "nan", 0.0}, TextCase{"NegativeNan", -std::nan(""), "nan", 0.0},
                    TextCase{"LargestDoubleShowsBeyondRange", std::numeric_limits<double>::max(),
                             "1.79769313486232e+308", kInf},
                    TextCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(),
                             "4.94065645841247e-324", std::numeric_limits<double>::denorm_min()}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The negative largest double also shows beyond range and reads back as negative infinity, and a
// shown quotient is not the quotient it came from.
TEST(ReadBackTest, ShownValueBeyondRangeKeepsItsSign) {
  EXPECT_EQ(ReadBack("-1.79769313486232e+308"), -kInf);
  EXPECT_NE(ReadBack("0.666666666666667"), 2.0 / 3);
}

// One cutting case: x cut to n decimals, the expected double and the text TextFromNumber gives for
// it.
struct CutCase {
  const char* name;
  double x;
  int n;
  double expected;
  const char* text;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class TruncateDecimalsTest : public testing::TestWithParam<CutCase> {};

TEST_P(TruncateDecimalsTest, CutsWithoutRounding) {
  const CutCase& c = GetParam();
  // Cutting goes toward zero. 2.99793 at 3 decimals gives 2.997 where rounding would give 2.998.
  const double got = TruncateDecimals(c.x, c.n);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.expected)) << got;
  // The text is checked as well, since the result must also show with no stray digits, e.g. 299.7
  // rather than a long decimal.
  EXPECT_EQ(TextFromNumber(got), c.text);
}

// The product cases depend on how x times a power of ten lands in doubles. 1.001 and 65.314 scaled
// by 1000 fall just below 1001 and 65314, so the cut loses a thousandth and gives 1 and 65.313.
// 299.7 lands on a whole number and stays. A negative result cut to zero comes out as +0, and
// 1e306 overflows to infinity.
INSTANTIATE_TEST_SUITE_P(
    Values, TruncateDecimalsTest,
    testing::Values(CutCase{"RoundingWouldGoUp", 2.99793, 3, 2.997, "2.997"},
                    CutCase{"JustBelowBoundary", 1.9999, 3, 1.999, "1.999"},
                    CutCase{"FourDecimals", 0.964994, 4, 0.9649, "0.9649"},
                    CutCase{"BelowOneThousandth", 0.0004, 3, 0.0, "0"},
                    CutCase{"WholeStaysWhole", 1.0, 3, 1.0, "1"},
                    CutCase{"ProductRoundsOntoWhole", 299.7, 3, 299.7, "299.7"},
                    CutCase{"ProductExactlyWhole", 2.997, 3, 2.997, "2.997"},
                    CutCase{"ProductJustBelowWhole", 1.001, 3, 1.0, "1"},
                    CutCase{"ProductJustBelowWholeAgain", 65.314, 3, 65.313, "65.313"},
                    CutCase{"TableFactorUnchanged", 0.9548, 4, 0.9548, "0.9548"},
                    CutCase{"LargestBelowOne", std::nextafter(1.0, 0.0), 3, 0.999, "0.999"},
                    CutCase{"NegativeTowardZero", -0.0025, 3, -0.002, "-0.002"},
                    CutCase{"NegativeWhole", -2.5, 0, -2.0, "-2"},
                    CutCase{"NegativeZeroResultIsPlus", -0.0004, 3, 0.0, "0"},
                    CutCase{"ProductOverflows", 1e306, 3, kInf, "inf"},
                    CutCase{"Infinity", -kInf, 3, -kInf, "-inf"}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// NaN passes through the cut unchanged rather than turning into a number.
TEST(TruncateDecimalsTest, NanPassesThrough) { EXPECT_TRUE(std::isnan(TruncateDecimals(std::nan(""), 3))); }

// The largest double below 1 shows as "1" and reads back as 1.0, so cutting it after this round
// trip gives 1.0, whereas cutting the value itself gives 0.999.
TEST(TruncateDecimalsTest, AValueCarriedThroughItsTextIsItsShownValue) {
  const double below_one = std::nextafter(1.0, 0.0);
  EXPECT_EQ(TruncateDecimals(ReadBack(TextFromNumber(below_one)), 3), 1.0);
}

// Each operation gives the double operation's number; only a sum or
// difference of two integers keeps the integer kind.
TEST(TaggedValueTest, ArithmeticKindsAndValues) {
  using Kind = TaggedValue::Kind;
  // A default TaggedValue is empty and counts as 0 in arithmetic, as "integer + empty" shows, but
  // the sum turns Double.
  const TaggedValue empty;
  const TaggedValue ten = TaggedValue::Integer(10), thousand = TaggedValue::Integer(1000);
  const TaggedValue half = TaggedValue::Double(0.5), shown = TaggedValue::Double(ReadBack("2.997"));
  // Among these cases, ReadBack("2.997") divided by 10/1000 lands exactly on 299.7. Integer kind
  // survives only for + and -, and only while the result stays in 16 bits: 20000 + 20000 = 40000
  // turns Double.
  const struct {
    const char* name;
    TaggedValue result;
    Kind kind;
    double value;
  } cases[] = {
      {"integer / integer", ten / thousand, Kind::Double, 0.01},
      {"text / quotient", shown / (ten / thousand), Kind::Double, 299.7},
      {"integer - integer", thousand - ten, Kind::Integer, 990},
      {"integer + integer", ten + thousand, Kind::Integer, 1010},
      {"integer + integer beyond 16 bits", TaggedValue::Integer(20000) + TaggedValue::Integer(20000), Kind::Double,
       40000},
      {"integer + empty", ten + empty, Kind::Double, 10},
      {"integer * integer", ten * ten, Kind::Double, 100},
      {"integer * integer beyond 16 bits", thousand * thousand, Kind::Double, 1e6},
      {"integer * double", ten * half, Kind::Double, 5},
      {"double - double", TaggedValue::Double(0.967) - TaggedValue::Double(0.963), Kind::Double, 0.967 - 0.963},
  };
  // Each case checks both the kind and the exact double.
  for (const auto& c : cases) {
    EXPECT_EQ(c.result.kind(), c.kind) << c.name;
    EXPECT_EQ(c.result.number(), c.value) << c.name;
  }
  // Integer and double forms of a value give the same results.
  EXPECT_EQ((ten / thousand).number(), (TaggedValue::Double(10) / thousand).number());
}

// Comparisons go by number across kinds: empty equals Integer 0, -0.0 equals 0, and NaN equals
// nothing, not even itself.
TEST(TaggedValueTest, ComparisonsAreExactAndNumeric) {
  EXPECT_TRUE(TaggedValue().empty());
  EXPECT_EQ(TaggedValue(), TaggedValue::Integer(0)) << "empty counts as 0";
  EXPECT_EQ(TaggedValue::Double(-0.0), TaggedValue::Integer(0));
  EXPECT_LT(TaggedValue::Integer(200), TaggedValue::Double(299.7));
  EXPECT_GT(TaggedValue::Integer(400), TaggedValue::Double(299.7));
  EXPECT_FALSE(TaggedValue::Double(std::nan("")) == TaggedValue::Double(std::nan("")));
}

}  // namespace
}  // namespace vostramelid

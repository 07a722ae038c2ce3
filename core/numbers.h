// Numbers and their display texts: the tagged value that the calculator's state
// holds, and the only four conversions between text and number in the program.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vostramelid {

// A value that is empty, a 16-bit integer or a double. Empty counts as 0.
// Arithmetic is done in double on the numeric values. Every result is a double
// but a sum or difference of two integers, which stays an integer while it
// fits in 16 bits.
class TaggedValue {
 public:
  enum class Kind { Empty, Integer, Double };

  TaggedValue() = default;
  static TaggedValue Integer(std::int16_t value) { return TaggedValue(Kind::Integer, value); }
  static TaggedValue Double(double value) { return TaggedValue(Kind::Double, value); }

  Kind kind() const { return kind_; }
  bool empty() const { return kind_ == Kind::Empty; }
  // The numeric value: 0 for empty, the integer exactly, or the double.
  double number() const { return value_; }

  friend TaggedValue operator+(const TaggedValue& a, const TaggedValue& b);
  friend TaggedValue operator-(const TaggedValue& a, const TaggedValue& b);
  friend TaggedValue operator*(const TaggedValue& a, const TaggedValue& b);
  friend TaggedValue operator/(const TaggedValue& a, const TaggedValue& b);

  // Exact numeric comparisons: empty equals 0, an integer and a double compare
  // by value, a zero of either sign equals 0, and NaN is unordered.
  friend bool operator==(const TaggedValue& a, const TaggedValue& b) {
    return a.value_ == b.value_;
  }
  friend std::partial_ordering operator<=>(const TaggedValue& a, const TaggedValue& b) {
    return a.value_ <=> b.value_;
  }

 private:
  TaggedValue(Kind kind, double value) : kind_(kind), value_(value) {}
  Kind kind_ = Kind::Empty;
  double value_ = 0.0;
};

// The number at the start of what the user typed: blanks and tabs are skipped,
// then an optional sign, then digits with at most one point (at least one
// digit). Anything after the number is ignored; no number at all gives 0.
// A number too large for a double gives an infinity of its sign, one too small 0.
double NumberFromText(std::string_view text);

// The display text: the nearest decimal of at most 15 significant digits, with
// no trailing zeros ("%.15g"). Every zero is "0"; non-finite values are "inf",
// "-inf" and "nan".
std::string TextFromNumber(double x);

// Reads a text that TextFromNumber wrote back as the double nearest to the
// decimal it shows.
double ReadBack(std::string_view text);

// Cuts x to n decimals without rounding: x times 10^n, cut toward zero, divided
// by 10^n, each step rounded to a double. A zero result is +0; infinities and
// NaN pass through.
double TruncateDecimals(double x, int n);
inline double TruncateDecimals(const TaggedValue& x, int n) { return TruncateDecimals(x.number(), n); }

}  // namespace vostramelid

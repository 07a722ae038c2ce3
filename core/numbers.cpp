#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vostramelid {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool FitsInteger(double v) {
  return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

// A sum or difference of two integers stays an integer while it fits in 16
// bits; every other result is a double. The numbers are the same either way.
TaggedValue SumOrDifference(const TaggedValue& a, const TaggedValue& b, double result) {
  if (a.kind() == TaggedValue::Kind::Integer && b.kind() == TaggedValue::Kind::Integer &&
      FitsInteger(result)) {
    return TaggedValue::Integer(static_cast<std::int16_t>(result));
  }
  return TaggedValue::Double(result);
}

// The double nearest to the decimal in `span`: the number that NumberFromText
// has matched, or a text that TextFromNumber wrote. Beyond the range of a
// double the library converts nothing and says so; the value then is an
// infinity (too large) or a zero (too small) of its sign.
double Convert(std::string_view span, std::chars_format format) {
  double value = 0.0;
  const std::from_chars_result r = std::from_chars(span.data(), span.data() + span.size(), value, format);
  if (r.ec != std::errc::result_out_of_range) return value;

  const bool negative = !span.empty() && span.front() == '-';
  const std::size_t e = span.find_first_of("eE");
  bool too_large;
  if (e != std::string_view::npos) {
    too_large = e + 1 < span.size() && span[e + 1] != '-';
  } else {
    const std::string_view whole = span.substr(0, span.find('.'));
    too_large = whole.find_first_of("123456789") != std::string_view::npos;
  }
  const double magnitude = too_large ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

}  // namespace

TaggedValue operator+(const TaggedValue& a, const TaggedValue& b) {
  return SumOrDifference(a, b, a.number() + b.number());
}
TaggedValue operator-(const TaggedValue& a, const TaggedValue& b) {
  return SumOrDifference(a, b, a.number() - b.number());
}
TaggedValue operator*(const TaggedValue& a, const TaggedValue& b) {
  return TaggedValue::Double(a.number() * b.number());
}
TaggedValue operator/(const TaggedValue& a, const TaggedValue& b) {
  return TaggedValue::Double(a.number() / b.number());
}

double NumberFromText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Scan the grammar first, then convert only the matched span: the library's
  // parser would also take exponents, "inf" and "nan".
  const std::size_t start = i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return 0.0;

  const double value = Convert(text.substr(start, i - start), std::chars_format::fixed);
  return negative ? -value : value;
}

std::string TextFromNumber(double x) {
  if (x == 0.0) return "0";
  if (std::isnan(x)) return "nan";
  char buffer[32];
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
  return std::string(buffer, r.ptr);
}

double ReadBack(std::string_view text) { return Convert(text, std::chars_format::general); }

double TruncateDecimals(double x, int n) {
  double p = 1.0;
  for (int k = 0; k < n; ++k) p *= 10.0;  // exact: a whole number, never 0.001
  const double y = x * p;
  const double w = std::trunc(y);
  const double result = w / p;
  return result == 0.0 ? 0.0 : result;
}

}  // namespace vostramelid

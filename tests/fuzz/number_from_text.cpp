// NumberFromText on arbitrary bytes. Where the text starts with a number of
// the calculator's grammar (blanks and tabs, an optional sign, digits with at
// most one point and at least one digit), the result must be the double that
// the C library's strtod gives for that number, bit for bit; a text with no
// such number gives +0.
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/numbers.h"

namespace {

// The number at the start of `text` (sign included, blanks left out), or an
// empty view when there is none.
std::string_view LeadingNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return {};
  const std::size_t start = i;
  if (text[i] == '+' || text[i] == '-') ++i;
  bool digit = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  return digit ? text.substr(start, i - start) : std::string_view();
}

[[noreturn]] void Fail(std::string_view text, const char* what, double got, double expected) {
  std::fprintf(stderr, "NumberFromText(\"%.*s\"): %s: got %a, strtod gives %a\n", static_cast<int>(text.size()),
               text.data(), what, got, expected);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "C");  // the point is the decimal separator
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double got = vostramelid::NumberFromText(text);

  const std::string_view number = LeadingNumber(text);
  if (number.empty()) {
    if (std::bit_cast<std::uint64_t>(got) != 0) Fail(text, "no number must give +0", got, 0.0);
    return 0;
  }

  const std::string span(number);  // strtod needs the terminating NUL
  char* end = nullptr;
  const double expected = std::strtod(span.c_str(), &end);
  if (end != span.c_str() + span.size()) Fail(text, "strtod did not take the whole number", got, expected);

  if (expected == 0.0) {
    // A zero, or a number too small for a double: 0 with the number's sign.
    if (got != 0.0) Fail(text, "must be 0", got, expected);
    if (std::signbit(got) != std::signbit(expected)) Fail(text, "sign of zero", got, expected);
  } else if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(expected)) {
    Fail(text, "differs", got, expected);
  }
  return 0;
}

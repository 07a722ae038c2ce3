// Any 8 bytes as a double: its display text must be printf's "%.15g" (with
// every zero shown as "0" and every NaN as "nan"), reading the text back must
// give what strtod gives for it, and a finite value read back must show the
// same text again.
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/numbers.h"

namespace {

[[noreturn]] void Fail(double x, const char* what, const std::string& got, const std::string& expected) {
  std::fprintf(stderr, "%a: %s: got \"%s\", expected \"%s\"\n", x, what, got.c_str(), expected.c_str());
  std::abort();
}

std::string Hex(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%a", x);
  return buffer;
}

bool SameDouble(double a, double b) {
  return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "C");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  const double x = std::bit_cast<double>(bits);

  std::string expected;
  if (x == 0.0) {
    expected = "0";
  } else if (std::isnan(x)) {
    expected = "nan";
  } else {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    expected = buffer;
  }
  const std::string text = vostramelid::TextFromNumber(x);
  if (text != expected) Fail(x, "TextFromNumber", text, expected);

  const double back = vostramelid::ReadBack(text);
  const double shown = std::strtod(text.c_str(), nullptr);
  if (!SameDouble(back, shown)) Fail(x, "ReadBack", Hex(back), Hex(shown));

  if (std::isfinite(x) && std::isfinite(back)) {
    const std::string again = vostramelid::TextFromNumber(back);
    if (again != text) Fail(x, "text of the value read back", again, text);
  }
  return 0;
}

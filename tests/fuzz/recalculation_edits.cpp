// Sequences of edits on the recalculation, as the main window makes them: the
// input is lines of an action letter followed by the text typed.
//   f<text>  the frequency box: Freq_MHz = NumberFromText(text), then crunchy
//   v<text>  the velocity factor box, likewise
//   d<text>  the diameter box: dia = the number as a double, then crunchy
//   b<c><text>  typing into result box number c % 14: the text is only stored
//   k<text>  typing into the K box and updating: K = the number, then crunchy
// Any other first byte picks one of these by its value. After every run of
// crunchy: every text it wrote reads back as itself, a ratio that is a number
// gives a K from the table's range, and a run that ends early has left the
// later boxes alone.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/recalculation.h"
#include "tests/support/result_texts.h"

namespace {

using namespace vostramelid;

// Enough to reach any mix of inputs, typed boxes and stops; longer inputs are cut.
constexpr int kMaxActions = 16;

struct Calculator {
  Calculator() { boxes.recording = true; }
  TaggedValue dia, LD_Ratio, K;
  ScaleTable LD_Table, K_Table;
  testing_support::BoxTexts boxes;
  std::vector<std::pair<char, std::string_view>> done;  // the actions so far, for the report of a fault
};

[[noreturn]] void Fail(const Calculator& c, const std::string& what) {
  std::fprintf(stderr, "after start-up and");
  for (const auto& [action, text] : c.done) {
    std::fprintf(stderr, "\n  %c\"%.*s\"", action, static_cast<int>(text.size()), text.data());
  }
  std::fprintf(stderr, "\n(Freq_MHz %a, Vel_Factor %a, dia %a, LD_Ratio %a, K %a): %s\n",
               Freq_MHz, Vel_Factor, c.dia.number(), c.LD_Ratio.number(), c.K.number(), what.c_str());
  std::abort();
}

void Run(Calculator& c) {
  c.boxes.log.clear();
  const TaggedValue before_ratio = c.LD_Ratio, before_k = c.K;
  crunchy(CrunchyInputs{Freq_MHz, Vel_Factor, c.dia, c.LD_Table, c.K_Table}, c.LD_Ratio, c.K, c.boxes);

  for (const auto& [box, text] : c.boxes.log) {
    if (text == "nan") continue;
    const std::string again = TextFromNumber(ReadBack(text));
    if (again != text) {
      Fail(c, std::string(BoxName(box)) + " shows \"" + text + "\", which reads back as \"" + again + '"');
    }
  }

  std::size_t expected = 18;
  if (Freq_MHz == 0.0) {
    expected = 0;
  } else if (Vel_Factor == 0.0) {
    expected = 8;
  } else if (c.dia.number() == 0.0) {
    expected = 12;
  }
  if (c.boxes.log.size() != expected) {
    Fail(c, std::to_string(c.boxes.log.size()) + " replacements, expected " + std::to_string(expected));
  }
  // The boxes in window order: free-space lengths (0-3), velocity-corrected
  // (4-7), then the ratio, K and the K-corrected lengths (8-13).
  const std::size_t reachable = expected == 8 ? 4 : expected == 12 ? 8 : kResultBoxes.size();
  for (const auto& [box, text] : c.boxes.log) {
    if (Index(box) >= reachable) Fail(c, std::string(BoxName(box)) + " written after the stop");
  }
  if (expected < 18) {
    if (std::bit_cast<std::uint64_t>(c.LD_Ratio.number()) != std::bit_cast<std::uint64_t>(before_ratio.number()) ||
        std::bit_cast<std::uint64_t>(c.K.number()) != std::bit_cast<std::uint64_t>(before_k.number())) {
      Fail(c, "a run that stopped early changed LD_Ratio or K");
    }
    return;
  }
  const double k = c.K.number();
  if (!std::isnan(c.LD_Ratio.number()) && !(k >= 0.924 && k <= 0.979)) Fail(c, "K outside the table's range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Calculator c;
  FillScaleTables(c.LD_Table, c.K_Table);
  // Start-up.
  Freq_MHz = kStartUpFrequency;
  Vel_Factor = kStartUpVelocityFactor;
  c.dia = TaggedValue::Integer(kStartUpDiameter);
  Run(c);

  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (int n = 0; n < kMaxActions && !input.empty(); ++n) {
    const std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    if (line.empty()) continue;

    constexpr std::string_view kActions = "fvdbk";
    std::size_t action = kActions.find(line.front());
    if (action == std::string_view::npos) action = static_cast<unsigned char>(line.front()) % kActions.size();
    line.remove_prefix(1);
    c.done.emplace_back(kActions[action], line);

    switch (kActions[action]) {
      case 'f':
        Freq_MHz = NumberFromText(line);
        Run(c);
        break;
      case 'v':
        Vel_Factor = NumberFromText(line);
        Run(c);
        break;
      case 'd':
        c.dia = TaggedValue::Double(NumberFromText(line));
        Run(c);
        break;
      case 'b':
        if (!line.empty()) {
          c.boxes.texts[static_cast<unsigned char>(line.front()) % kResultBoxes.size()] = line.substr(1);
        }
        break;
      case 'k':
        c.boxes.at(ResultBox::Txt_K) = line;
        c.K = TaggedValue::Double(NumberFromText(line));
        Run(c);
        break;
    }
  }
  return 0;
}

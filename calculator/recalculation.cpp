/*
 * Turns the calculator's inputs into the texts of its result boxes. BoxName gives each box its
 * control name. crunchy writes four stages in order: the free-space lengths, the
 * velocity-corrected lengths, the ratio with K, and the K-corrected lengths. Each later stage
 * reads back the text that an earlier stage left in a box, not the raw quotient, so that order is
 * required.
 */
#include "recalculation.h"

namespace vostramelid {

std::string_view BoxName(ResultBox box) {
  switch (box) {
    case ResultBox::wave1: return "wave1";
    case ResultBox::wave58: return "wave58";
    case ResultBox::wave2: return "wave2";
    case ResultBox::wave4: return "wave4";
    case ResultBox::wave1_c: return "wave1_c";
    case ResultBox::wave58_c: return "wave58_c";
    case ResultBox::wave2_c: return "wave2_c";
    case ResultBox::wave4_c: return "wave4_c";
    case ResultBox::Txt_LD_Ratio: return "Txt_LD_Ratio";
    case ResultBox::Txt_K: return "Txt_K";
    case ResultBox::Txt_wave1_K: return "Txt_wave1_K";
    case ResultBox::Txt_wave58_K: return "Txt_wave58_K";
    case ResultBox::Txt_wave2_K: return "Txt_wave2_K";
    case ResultBox::Txt_wave4_K: return "Txt_wave4_K";
  }
  // A value outside the named enumerators falls through the switch and gets an empty name.
  return {};
}

namespace {

// Speed of light in metres times megahertz.
constexpr double kSpeedOfLight = 299.793;

using enum ResultBox;

// Each later stage works on the lengths as the free-space boxes show them, in
// the order full, 1/2, 1/4, 5/8.
constexpr ResultBox kFreeSpace[4] = {wave1, wave2, wave4, wave58};
// The three arrays run in parallel: index i of each names the same length, so
// kVelocityCorrected[i] and kKCorrected[i] are both worked out from what kFreeSpace[i] shows.
constexpr ResultBox kVelocityCorrected[4] = {wave1_c, wave2_c, wave4_c, wave58_c};
constexpr ResultBox kKCorrected[4] = {Txt_wave1_K, Txt_wave2_K, Txt_wave4_K, Txt_wave58_K};

}  // namespace

void crunchy(const CalculatorState& state, ResultBoxes& boxes) {
  const auto show = [&boxes](ResultBox box, double x) { boxes.replace(box, TextFromNumber(x)); };
  const auto read_back = [&boxes](ResultBox box) { return ReadBack(boxes.text(box)); };

  const double f = state.Freq_MHz;
  // Without this return the divisions below would run with a zero divisor; as it is, every box
  // keeps its old text.
  if (f == 0.0) return;

  // At 100 MHz, wave1 first shows 2.99793, wave2 1.498965, wave4 0.7494825 and wave58 1.87370625,
  // which the next loop cuts to 2.997, 1.498, 0.749 and 1.873.
  show(wave1, kSpeedOfLight / f);
  show(wave2, (kSpeedOfLight / f) / 2.0);
  show(wave4, (kSpeedOfLight / f) / 4.0);
  show(wave58, (kSpeedOfLight / f) * 0.625);

  // The cut applies to the number that a box shows, not to the quotient.
  for (ResultBox box : kFreeSpace) show(box, TruncateDecimals(read_back(box), 3));

  const double v = state.Vel_Factor;
  if (v == 0.0) return;

  for (int i = 0; i < 4; ++i) {
    // With v at 0.66 and wave1 showing 2.997, the product is 1.97802 and wave1_c shows 1.978.
    show(kVelocityCorrected[i], TruncateDecimals(v * read_back(kFreeSpace[i]), 3));
  }

  const TaggedValue zero = TaggedValue::Integer(0);
  if (state.dia == zero) return;

  // The diameter in millimetres becomes metres before the division, so 2.997 over a 10 mm diameter
  // gives about 299.7.
  state.LD_Ratio = TaggedValue::Double(read_back(wave1)) / (state.dia / TaggedValue::Integer(1000));
  show(Txt_LD_Ratio, TruncateDecimals(state.LD_Ratio, 3));

  // About 299.7 lies between the table's 200 and 400, so K comes out at about 0.965, and the K box
  // shows it cut to four decimals.
  state.K = LookUpK(state.LD_Ratio, state.LD_Table, state.K_Table);
  boxes.replace(Txt_K, KText(state.K));

  if (state.K == zero) return;

  // Each product uses the full K, not the four-decimal text in the K box. For example, about 0.965
  // times 2.997 is cut to 2.892.
  double cut[4];
  for (int i = 0; i < 4; ++i) cut[i] = (state.K * TaggedValue::Double(read_back(kFreeSpace[i]))).number();
  for (double& x : cut) x = TruncateDecimals(x, 3);
  for (int i = 0; i < 4; ++i) show(kKCorrected[i], cut[i]);
}

}  // namespace vostramelid

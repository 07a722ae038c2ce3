#include "core/recalculation.h"

namespace vostramelid {

namespace {

// Speed of light in metres times megahertz.
constexpr double kSpeedOfLight = 299.793;

using enum ResultBox;

// A row of lengths: the free-space box and the two boxes worked out from the
// length it shows. Each stage runs through the rows in the order full, 1/2,
// 1/4, 5/8.
struct Row {
  ResultBox free_space;
  ResultBox velocity_corrected;
  ResultBox k_corrected;
};
constexpr std::array<Row, 4> kRows = {{
    {wave1, wave1_c, Txt_wave1_K},
    {wave2, wave2_c, Txt_wave2_K},
    {wave4, wave4_c, Txt_wave4_K},
    {wave58, wave58_c, Txt_wave58_K},
}};

}  // namespace

void crunchy(const CrunchyInputs& inputs, TaggedValue& LD_Ratio, TaggedValue& K, ResultBoxes& boxes) {
  const auto show = [&boxes](ResultBox box, double x) { boxes.replace(box, TextFromNumber(x)); };
  const auto read_back = [&boxes](ResultBox box) { return ReadBack(boxes.text(box)); };

  const double f = inputs.Freq_MHz;
  if (f == 0.0) return;

  show(wave1, kSpeedOfLight / f);
  show(wave2, (kSpeedOfLight / f) / 2.0);
  show(wave4, (kSpeedOfLight / f) / 4.0);
  show(wave58, (kSpeedOfLight / f) * 0.625);

  // The cut applies to the number that a box shows, not to the quotient.
  for (const Row& row : kRows) show(row.free_space, TruncateDecimals(read_back(row.free_space), 3));

  const double v = inputs.Vel_Factor;
  if (v == 0.0) return;

  for (const Row& row : kRows) {
    show(row.velocity_corrected, TruncateDecimals(v * read_back(row.free_space), 3));
  }

  const TaggedValue zero = TaggedValue::Integer(0);
  if (inputs.dia == zero) return;

  LD_Ratio = TaggedValue::Double(read_back(wave1)) / (inputs.dia / TaggedValue::Integer(1000));
  show(Txt_LD_Ratio, TruncateDecimals(LD_Ratio, 3));

  K = LookUpK(LD_Ratio, inputs.LD_Table, inputs.K_Table);
  boxes.replace(Txt_K, KText(K));

  if (K == zero) return;

  // All four products first, then their cuts, then the four texts.
  std::array<double, kRows.size()> lengths;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    lengths[i] = (K * TaggedValue::Double(read_back(kRows[i].free_space))).number();
  }
  for (double& x : lengths) x = TruncateDecimals(x, 3);
  for (std::size_t i = 0; i < kRows.size(); ++i) show(kRows[i].k_corrected, lengths[i]);
}

}  // namespace vostramelid

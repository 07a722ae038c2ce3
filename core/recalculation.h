// The calculator's state and its recalculation, crunchy: from the frequency,
// the velocity factor and the diameter to the texts of the 14 result boxes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "core/scaling.h"

namespace vostramelid {

// The project-wide inputs, 0 until start-up sets them.
inline double Freq_MHz = 0.0;
inline double Vel_Factor = 0.0;

// What start-up puts in the three inputs.
inline constexpr std::int16_t kStartUpFrequency = 100;  // MHz
inline constexpr double kStartUpVelocityFactor = 0.66;
inline constexpr std::int16_t kStartUpDiameter = 10;  // mm

// The 14 result boxes in window order: the free-space, velocity-corrected and
// K-corrected columns from the full wavelength down to the quarter, with the
// ratio and K between the second and the third.
enum class ResultBox {
  wave1, wave58, wave2, wave4,
  wave1_c, wave58_c, wave2_c, wave4_c,
  Txt_LD_Ratio, Txt_K,
  Txt_wave1_K, Txt_wave58_K, Txt_wave2_K, Txt_wave4_K,
};

// Each box with the name that its window gives the control.
struct NamedResultBox {
  ResultBox box;
  std::string_view name;
};
inline constexpr std::array<NamedResultBox, 14> kResultBoxes = {{
    {ResultBox::wave1, "wave1"},
    {ResultBox::wave58, "wave58"},
    {ResultBox::wave2, "wave2"},
    {ResultBox::wave4, "wave4"},
    {ResultBox::wave1_c, "wave1_c"},
    {ResultBox::wave58_c, "wave58_c"},
    {ResultBox::wave2_c, "wave2_c"},
    {ResultBox::wave4_c, "wave4_c"},
    {ResultBox::Txt_LD_Ratio, "Txt_LD_Ratio"},
    {ResultBox::Txt_K, "Txt_K"},
    {ResultBox::Txt_wave1_K, "Txt_wave1_K"},
    {ResultBox::Txt_wave58_K, "Txt_wave58_K"},
    {ResultBox::Txt_wave2_K, "Txt_wave2_K"},
    {ResultBox::Txt_wave4_K, "Txt_wave4_K"},
}};

constexpr std::size_t Index(ResultBox box) { return static_cast<std::size_t>(box); }
constexpr std::string_view BoxName(ResultBox box) { return kResultBoxes[Index(box)].name; }

static_assert([] {
  for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
    if (Index(kResultBoxes[i].box) != i) return false;
  }
  return true;
}(), "kResultBoxes holds each box at its own index");

// What crunchy needs of the text boxes: read a box's text, replace it.
class ResultBoxes {
 public:
  virtual ~ResultBoxes() = default;
  virtual std::string text(ResultBox box) const = 0;
  virtual void replace(ResultBox box, const std::string& text) = 0;
};

// What crunchy reads: the three inputs and the length-to-diameter table.
struct CrunchyInputs {
  double Freq_MHz;
  double Vel_Factor;
  TaggedValue dia;
  const ScaleTable& LD_Table;
  const ScaleTable& K_Table;
};

// Rewrites the result boxes in four stages: the free-space lengths, the
// velocity-corrected ones, the length-to-diameter ratio with K, and the
// K-corrected lengths. An exact zero frequency, velocity factor, diameter or K
// ends the run before the stage that needs it, and leaves the later boxes,
// LD_Ratio and K as they were.
void crunchy(const CrunchyInputs& inputs, TaggedValue& LD_Ratio, TaggedValue& K, ResultBoxes& boxes);

}  // namespace vostramelid

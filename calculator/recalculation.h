// The calculator's state and its recalculation, crunchy: from the frequency,
// the velocity factor and the diameter to the texts of the 14 result boxes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "numbers.h"
#include "scaling.h"

namespace vostramelid {

// The project-wide inputs, 0 until start-up sets them.
inline double Freq_MHz = 0.0;
inline double Vel_Factor = 0.0;

// The 14 result boxes, by the names the window gives them.
enum class ResultBox {
  wave1, wave58, wave2, wave4,
  wave1_c, wave58_c, wave2_c, wave4_c,
  Txt_LD_Ratio, Txt_K,
  Txt_wave1_K, Txt_wave58_K, Txt_wave2_K, Txt_wave4_K,
};
inline constexpr std::array kResultBoxes = {
    ResultBox::wave1,        ResultBox::wave58,       ResultBox::wave2,       ResultBox::wave4,
    ResultBox::wave1_c,      ResultBox::wave58_c,     ResultBox::wave2_c,     ResultBox::wave4_c,
    ResultBox::Txt_LD_Ratio, ResultBox::Txt_K,        ResultBox::Txt_wave1_K, ResultBox::Txt_wave58_K,
    ResultBox::Txt_wave2_K,  ResultBox::Txt_wave4_K,
};
std::string_view BoxName(ResultBox box);

// What crunchy needs of the text boxes: read a box's text, replace it.
class ResultBoxes {
 public:
  virtual ~ResultBoxes() = default;
  virtual std::string text(ResultBox box) const = 0;
  virtual void replace(ResultBox box, const std::string& text) = 0;
};

// What crunchy reads and writes of the calculator's state. The window owns
// dia, LD_Ratio, K and the tables; Freq_MHz and Vel_Factor are project-wide.
struct CalculatorState {
  double Freq_MHz;
  double Vel_Factor;
  const TaggedValue& dia;
  TaggedValue& LD_Ratio;
  TaggedValue& K;
  const ScaleTable& LD_Table;
  const ScaleTable& K_Table;
};

// Rewrites the result boxes in four stages: the free-space lengths, the
// velocity-corrected ones, the length-to-diameter ratio with K, and the
// K-corrected lengths. An exact zero frequency, velocity factor, diameter or K
// ends the run before the stage that needs it, and leaves the later boxes,
// LD_Ratio and K as they were.
void crunchy(const CalculatorState& state, ResultBoxes& boxes);

}  // namespace vostramelid

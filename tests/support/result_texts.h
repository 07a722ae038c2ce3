// The texts of the 14 result boxes without any toolkit: what start-up shows,
// and the plain store that crunchy writes into in the tests, the fuzz targets
// and the benchmarks.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/recalculation.h"

namespace vostramelid {

// Failure messages name a box as its window does.
inline void PrintTo(ResultBox box, std::ostream* os) { *os << BoxName(box); }

namespace testing_support {

// One text for each box, in window order.
using ResultTexts = std::array<std::string, kResultBoxes.size()>;

// The results of start-up: 100 MHz, velocity factor 0.66, diameter 10 mm.
inline const ResultTexts kStartUpResults = {"2.997", "1.873", "1.498", "0.749", "1.978", "1.236",  "0.988",
                                            "0.494", "299.7", "0.9649", "2.892", "1.807", "1.445", "0.722"};

using Replacement = std::pair<ResultBox, std::string>;

// A plain store of the 14 texts. With `recording` on it also keeps every
// replacement, in order.
class BoxTexts : public ResultBoxes {
 public:
  std::string text(ResultBox box) const override { return texts[Index(box)]; }
  void replace(ResultBox box, const std::string& text) override {
    texts[Index(box)] = text;
    if (recording) log.emplace_back(box, text);
  }
  std::string& at(ResultBox box) { return texts[Index(box)]; }

  ResultTexts texts;
  bool recording = false;
  std::vector<Replacement> log;
};

}  // namespace testing_support
}  // namespace vostramelid

#include "core/scaling.h"

#include <cmath>
#include <cstdint>

namespace vostramelid {

namespace {

struct DataPoint {
  std::int16_t ratio;
  double factor;
};

// Length-to-diameter ratios with the length-reduction factors derived from
// experimental data.
constexpr DataPoint kDataPoints[19] = {
    {20, 0.924},   {40, 0.944},    {60, 0.951},    {80, 0.9548},   {100, 0.957},
    {150, 0.961},  {200, 0.963},   {400, 0.967},   {600, 0.969},   {800, 0.97},
    {1000, 0.971}, {1500, 0.972},  {2000, 0.973},  {4000, 0.975},  {6000, 0.976},
    {8000, 0.9768}, {10000, 0.9775}, {15000, 0.9785}, {20000, 0.979},
};

constexpr int kFirst = 1;
constexpr int kLast = 19;

}  // namespace

void FillScaleTables(ScaleTable& LD_Table, ScaleTable& K_Table) {
  for (int i = kFirst; i <= kLast; ++i) {
    LD_Table[i] = TaggedValue::Integer(kDataPoints[i - 1].ratio);
    K_Table[i] = TaggedValue::Double(kDataPoints[i - 1].factor);
  }
}

TaggedValue LookUpK(const TaggedValue& LD_Ratio, const ScaleTable& LD_Table, const ScaleTable& K_Table) {
  const TaggedValue& r = LD_Ratio;
  // Every comparison with NaN fails, so the search below would never stop:
  // the factor of an undefined ratio is undefined.
  if (std::isnan(r.number())) return TaggedValue::Double(r.number());
  if (r < LD_Table[kFirst]) return TaggedValue::Double(K_Table[kFirst].number());
  if (r >= LD_Table[kLast]) return TaggedValue::Double(K_Table[kLast].number());

  // Here LD_Table[1] <= r < LD_Table[19], so the search stops at an i of 2 to 19.
  int i = kFirst;
  while (i < kLast && !(LD_Table[i] > r)) ++i;

  const TaggedValue frac = (r - LD_Table[i - 1]) / (LD_Table[i] - LD_Table[i - 1]);
  const TaggedValue dK = K_Table[i] - K_Table[i - 1];
  return TaggedValue::Double((K_Table[i - 1] + dK * frac).number());
}

std::string KText(const TaggedValue& K) { return TextFromNumber(TruncateDecimals(K, 4)); }

}  // namespace vostramelid

// The length-to-diameter table and the scaling factor K read from it.
#pragma once

#include <array>
#include <string>

#include "core/numbers.h"

namespace vostramelid {

// 20 elements, indices 0 to 19; 1 to 19 hold the table, 0 stays empty.
using ScaleTable = std::array<TaggedValue, 20>;

// Fills elements 1 to 19 of both tables, pair by pair in index order, the
// ratio (a 16-bit integer) before its factor (a double).
void FillScaleTables(ScaleTable& LD_Table, ScaleTable& K_Table);

// K for a length-to-diameter ratio: the first factor below the first ratio,
// the last factor from the last ratio on, and linear interpolation between
// the neighbouring table points in between. A NaN ratio gives a NaN K.
TaggedValue LookUpK(const TaggedValue& LD_Ratio, const ScaleTable& LD_Table, const ScaleTable& K_Table);

// The text that the K box shows: K cut to four decimals.
std::string KText(const TaggedValue& K);

}  // namespace vostramelid

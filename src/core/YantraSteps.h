#pragma once

// How a square follows from its inputs, step by step, for the how-it-works
// view: the date root from the joined date through its digit sum and each
// subtraction of 9, one person's base row, and which box each of boxes 5 to
// 16 comes from. Values only; the view makes the sentences.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Yantra.h"
#include "YantraGroups.h"

namespace amuletta {

struct DateRootSteps {
    std::string joined; // the joined date as typed
    int32_t number = 0; // the joined date read as a number
    // The sum of its digits, for a joined date of decimal digits only (after
    // leading blanks): the nine-reduction of this sum is the root, and it is
    // far shorter to show than that of the number itself.
    std::optional<int32_t> digitSum;
    // Each value after subtracting 9, from the digit sum (or the number when
    // it has none) down to the root; empty when there is nothing to subtract.
    // Left empty for a number without a digit sum that would take more than
    // a screenful of steps.
    std::vector<int32_t> reductions;
    int32_t root = 0;
};

// Throws ConversionError as DateRoot does.
DateRootSteps DateRootStepsOf(const BirthDate &date);

// Boxes 1 to 4 as numbers, wide enough for the sum of two people's.
struct BaseRowValues {
    int64_t month = 0, day = 0, year = 0, root = 0;
};

// A person's month, day, year in its century and date root, as the personal
// square's boxes 1 to 4 hold them. Throws ConversionError.
BaseRowValues BaseRowOf(const BirthDate &date);

// Box by box, the base row of the composite square.
BaseRowValues SumOf(const BaseRowValues &first, const BaseRowValues &second);

// Box `box` holds box `sourceBox` plus stepMultiple times the offset step.
struct BoxDerivation {
    int box;
    int sourceBox;
    int stepMultiple;
};
const std::array<BoxDerivation, 12> &BoxDerivations();

// The offset step with which boxes 5 to 16
// follow from boxes 1 to 4, or none when they follow with neither.
std::optional<Step> OffsetStepOf(const BoxValues &boxes);

} // namespace amuletta

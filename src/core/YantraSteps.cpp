/*
 * Works out again, for display, how a square arises: the date root with its digit sum and
 * subtractions of 9, the base row of one person or two, and the step by which boxes 5 to 16 follow
 * from it. One table of derivations serves both BoxDerivations and the check in OffsetStepOf. The
 * functions keep no state, so they need no order of calls.
 */
#include "YantraSteps.h"

#include <algorithm>

namespace amuletta {

namespace {

// A joined date of two-character pieces has a digit sum of at most 72, but
// one read as hexadecimal reaches into the millions.
constexpr int32_t LongestReduction = 100;

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// {5, 3, -2} reads: box 5 is box 3 minus twice the step. Every source is one of boxes 1 to 4, so
// no row depends on another.
constexpr std::array<BoxDerivation, 12> Derivations{{
    {5, 3, -2},
    {6, 4, 2},
    {7, 1, -2},
    {8, 2, 2},
    {9, 4, 1},
    {10, 3, 1},
    {11, 2, -1},
    {12, 1, -1},
    {13, 2, 1},
    {14, 1, -3},
    {15, 4, 3},
    {16, 3, -1},
}};

} // namespace

DateRootSteps DateRootStepsOf(const BirthDate &date)
{
    DateRootSteps steps;
    steps.joined = JoinedDate(date);
    steps.number = TextToNumber(steps.joined);
    steps.root = NineReduce(steps.number);

    // For a date of blanks only the search gives npos, on which substr would throw; the minimum
    // turns that into an empty view, and so no digit sum.
    const std::string_view digits =
        std::string_view(steps.joined)
            .substr(std::min(steps.joined.find_first_not_of(' '), steps.joined.size()));
    int32_t reduced = steps.number;
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), isDecimalDigit)) {
        int32_t sum = 0;
        for (const char c : digits)
            sum += c - '0';
        steps.digitSum = sum;
        reduced = sum;
    }
    // Digits 1251975 sum to 30 and list 21, 12, 3. Without a digit sum, 908 still lists its 100
    // steps, while 909 lists none.
    if (reduced > 9 && (reduced - 9) / 9 < LongestReduction) {
        while (reduced > 9) {
            reduced -= 9;
            steps.reductions.push_back(reduced);
        }
    }
    return steps;
}

BaseRowValues BaseRowOf(const BirthDate &date)
{
    BaseRowValues row;
    row.root = DateRoot(date);
    row.month = TextToNumber(date.month);
    row.day = TextToNumber(date.day);
    row.year = TextToNumber(SplitYear(date.year).inCentury);
    return row;
}

BaseRowValues SumOf(const BaseRowValues &first, const BaseRowValues &second)
{
    return {first.month + second.month, first.day + second.day, first.year + second.year,
            first.root + second.root};
}

const std::array<BoxDerivation, 12> &BoxDerivations()
{
    return Derivations;
}

std::optional<Step> OffsetStepOf(const BoxValues &boxes)
{
    for (const Step step : {Step::Personal, Step::Composite}) {
        const bool follows = std::all_of(
            Derivations.begin(), Derivations.end(), [&](const BoxDerivation &derivation) {
                return boxes[static_cast<std::size_t>(derivation.box - 1)] ==
                       boxes[static_cast<std::size_t>(derivation.sourceBox - 1)] +
                           int64_t{derivation.stepMultiple} * static_cast<int>(step);
            });
        if (follows)
            return step;
    }
    return std::nullopt;
}

} // namespace amuletta

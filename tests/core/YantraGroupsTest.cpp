#include "YantraGroups.h"
#include "Yantra.h"
#include "YantraSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace amuletta;

namespace {

using Group = std::array<int, 4>;
using GroupSet = std::set<Group>;

// How the offsets build a square, written out here on their own: box i holds
// base-row value `base[i]` (0 month, 1 day, 2 year, 3 root) plus `step[i]`
// times the offset step.
constexpr std::array<int, 16> BaseOf{0, 1, 2, 3, 2, 3, 0, 1, 3, 2, 1, 0, 1, 0, 3, 2};
constexpr std::array<int, 16> StepOf{0, 0, 0, 0, -2, 2, -2, 2, 1, 1, -1, -1, 1, -3, 3, -1};

// Every set of four boxes, in ascending box order.
std::vector<Group> allGroupsOfFour()
{
    std::vector<Group> groups;
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b)
            for (int c = b + 1; c <= 16; ++c)
                for (int d = c + 1; d <= 16; ++d)
                    groups.push_back({a, b, c, d});
    return groups;
}

// The groups that add up to the magic sum whatever the base row and step:
// those holding each base-row value once and whose step multiples cancel.
GroupSet groupsEqualForEveryBaseRow()
{
    GroupSet equal;
    for (const Group &group : allGroupsOfFour()) {
        std::array<int, 4> values{};
        int steps = 0;
        for (const int box : group) {
            ++values[static_cast<std::size_t>(BaseOf[static_cast<std::size_t>(box - 1)])];
            steps += StepOf[static_cast<std::size_t>(box - 1)];
        }
        if (values == std::array<int, 4>{1, 1, 1, 1} && steps == 0)
            equal.insert(group);
    }
    return equal;
}

// The groups of four that add up to boxes 1 to 4 in one given square.
GroupSet groupsEqualIn(const BoxValues &boxes)
{
    const int64_t magic = boxes[0] + boxes[1] + boxes[2] + boxes[3];
    GroupSet equal;
    for (const Group &group : allGroupsOfFour()) {
        int64_t sum = 0;
        for (const int box : group)
            sum += boxes[static_cast<std::size_t>(box - 1)];
        if (sum == magic)
            equal.insert(group);
    }
    return equal;
}

GroupSet tableGroups()
{
    GroupSet table;
    for (const BoxGroup &group : EqualSumGroups())
        table.insert(group.boxes);
    return table;
}

BoxValues valuesOf(const SquareTexts &square)
{
    BoxValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = TextToNumber(square.boxes[i]);
    return values;
}

struct NamedSquare {
    const char *name;
    BoxValues boxes;
};

// Squares as the windows make them: personal, composite and customised
// (boxes 1 to 3 kept, box 4 the user's, refilled with step 1).
std::vector<NamedSquare> madeSquares()
{
    const auto personal = [](const char *day, const char *month, const char *year) {
        return valuesOf(PersonalYantra({day, month, year}).square);
    };
    const SquareTexts composite = CompositeYantra({"12", "5", "75"}, {"3", "11", "1980"}).square;
    return {
        {"12 May 1975", personal("12", "5", "75")},
        {"18 January 1970, root 9", personal("18", "1", "70")},
        {"1 January 1900, negative boxes", personal("1", "1", "00")},
        {"31 December 2099", personal("31", "12", "2099")},
        {"29 February 2004", personal("29", "2", "2004")},
        {"composite 12 May 1975 and 3 November 1980", valuesOf(composite)},
        {"composite 1 January 1901 and 2 February 1902",
         valuesOf(CompositeYantra({"1", "1", "01"}, {"2", "2", "02"}).square)},
        {"customised personal, box 4 = 42",
         valuesOf(RefillSquare({"5", "12", "75", "42"}, Step::Personal))},
        {"customised composite, box 4 = -7",
         valuesOf(RefillSquare({composite.boxes[0], composite.boxes[1], composite.boxes[2], "-7"},
                               Step::Personal))},
    };
}

} // namespace

// The table is exactly the set of groups the arithmetic makes equal for every
// base row and step, and every square the program makes shows all of them.
TEST(YantraGroups, TableIsEveryGroupTheOffsetsMakeEqual)
{
    const GroupSet table = tableGroups();
    EXPECT_EQ(table, groupsEqualForEveryBaseRow());
    EXPECT_EQ(table.size(), EqualSumGroups().size()) << "a group stands twice";

    GroupSet inEverySquare = groupsEqualIn(madeSquares().front().boxes);
    for (const NamedSquare &square : madeSquares()) {
        SCOPED_TRACE(square.name);
        const GroupSet equal = groupsEqualIn(square.boxes);
        EXPECT_TRUE(std::includes(equal.begin(), equal.end(), table.begin(), table.end()));
        EXPECT_TRUE(GroupsOffTheSum(square.boxes).empty());
        const auto sums = GroupSums(square.boxes);
        EXPECT_TRUE(std::all_of(sums.begin(), sums.end(),
                                [&](int64_t sum) { return sum == MagicSum(square.boxes); }));
        GroupSet common;
        std::set_intersection(inEverySquare.begin(), inEverySquare.end(), equal.begin(),
                              equal.end(), std::inserter(common, common.begin()));
        inEverySquare = common;
    }
    // No group outside the table adds up in all of these squares.
    EXPECT_EQ(inEverySquare, table);
}

TEST(YantraGroups, KindsAreNumberedInTableOrder)
{
    std::vector<std::pair<GroupKind, int>> seen;
    for (const BoxGroup &group : EqualSumGroups()) {
        const auto sameKind = std::count_if(seen.begin(), seen.end(),
                                            [&](const auto &s) { return s.first == group.kind; });
        EXPECT_EQ(group.number, sameKind + 1);
        seen.emplace_back(group.kind, group.number);
    }
}

// A box changed by hand (an Insert elsewhere, a typed text) leaves exactly the
// groups without that box on the sum.
TEST(YantraGroups, ChangedBoxTakesItsGroupsOffTheSum)
{
    for (int changed = 1; changed <= 16; ++changed) {
        SCOPED_TRACE(changed);
        BoxValues boxes = valuesOf(PersonalYantra({"12", "5", "75"}).square);
        boxes[static_cast<std::size_t>(changed - 1)] += 1000;
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < EqualSumGroups().size(); ++i) {
            const Group &group = EqualSumGroups()[i].boxes;
            // A change in boxes 1 to 4 moves the magic sum itself.
            const bool holdsChanged = std::count(group.begin(), group.end(), changed) == 1;
            if (holdsChanged != (changed <= 4))
                expected.push_back(i);
        }
        EXPECT_EQ(GroupsOffTheSum(boxes), expected);
    }
}

TEST(YantraGroups, NotesNameRepeatedValuesAndNegativeBoxes)
{
    // 1 January 1900: root 3, boxes 1 1 0 3 / -2 5 -1 3 / 4 1 0 0 / 2 -2 6 -1.
    const BoxValues boxes = valuesOf(PersonalYantra({"1", "1", "00"}).square);
    EXPECT_EQ(RepeatedValues(boxes), (std::vector<int64_t>{-2, -1, 0, 1, 3}));
    EXPECT_EQ(NegativeBoxes(boxes), (std::vector<int>{5, 7, 14, 16}));

    // 12 May 1975 shows 3, 4 and 5 twice; with 42 in box 4 no number repeats.
    const BoxValues twelfthOfMay = valuesOf(PersonalYantra({"12", "5", "75"}).square);
    EXPECT_EQ(RepeatedValues(twelfthOfMay), (std::vector<int64_t>{3, 4, 5}));
    const BoxValues plain = valuesOf(RefillSquare({"5", "12", "75", "42"}, Step::Personal));
    EXPECT_EQ(RepeatedValues(plain), std::vector<int64_t>{});
    EXPECT_EQ(NegativeBoxes(plain), std::vector<int>{});
}

struct RootCase {
    const char *name;
    const char *day, *month, *year;
    std::string joined;
    std::optional<int32_t> digitSum;
    std::vector<int32_t> reductions;
    int32_t root;
};

void PrintTo(const RootCase &c, std::ostream *os)
{
    *os << c.name;
}

class DateRootStepsTest : public testing::TestWithParam<RootCase> {};

TEST_P(DateRootStepsTest, LeadFromJoinedDateToRoot)
{
    const RootCase &c = GetParam();
    const DateRootSteps steps = DateRootStepsOf({c.day, c.month, c.year});
    EXPECT_EQ(steps.joined, c.joined);
    EXPECT_EQ(steps.number, TextToNumber(c.joined));
    EXPECT_EQ(steps.digitSum, c.digitSum);
    EXPECT_EQ(steps.reductions, c.reductions);
    EXPECT_EQ(steps.root, c.root);
    EXPECT_EQ(steps.root, DateRoot({c.day, c.month, c.year}));
}

INSTANTIATE_TEST_SUITE_P(
    YantraSteps, DateRootStepsTest,
    testing::Values(RootCase{"twelfth_of_May_1975", "12", "5", "75", "1257519", 30, {21, 12, 3}, 3},
                    RootCase{"digit_sum_of_nines", "18", "1", "70", "1817019", 27, {18, 9}, 9},
                    RootCase{"four_digit_year", "05", "07", "2005", "05070520", 19, {10, 1}, 1},
                    RootCase{"digit_sum_below_ten", "1", "1", "2000", "110020", 4, {}, 4},
                    RootCase{"leading_blank", " 1", "2", "3", " 12319", 16, {7}, 7},
                    RootCase{"negative_day", "-5", "5", "75", "-557519", std::nullopt, {}, -557519},
                    // 0x127519 = 1209625: its 134402 subtractions are not listed.
                    RootCase{"hexadecimal_day", "$1", "2", "75", "$127519", std::nullopt, {}, 7}),
    [](const testing::TestParamInfo<RootCase> &info) { return std::string(info.param.name); });

TEST(YantraSteps, BaseRowsOfTwoPeopleAddUpToTheCompositeBaseRow)
{
    const BaseRowValues person = BaseRowOf({"12", "5", "75"});
    const BaseRowValues partner = BaseRowOf({"3", "11", "1980"});
    EXPECT_EQ((std::array<int64_t, 4>{person.month, person.day, person.year, person.root}),
              (std::array<int64_t, 4>{5, 12, 75, 3}));
    const BaseRowValues sum = SumOf(person, partner);
    const SquareTexts composite = CompositeYantra({"12", "5", "75"}, {"3", "11", "1980"}).square;
    EXPECT_EQ((std::array<int64_t, 4>{sum.month, sum.day, sum.year, sum.root}),
              (std::array<int64_t, 4>{
                  TextToNumber(composite.boxes[0]), TextToNumber(composite.boxes[1]),
                  TextToNumber(composite.boxes[2]), TextToNumber(composite.boxes[3])}));
}

// The derivations are the offsets FillBoxes applies, for both steps, and tell
// a square's step from its boxes.
TEST(YantraSteps, DerivationsRebuildTheSquareAndTellItsStep)
{
    for (const Step step : {Step::Personal, Step::Composite}) {
        SCOPED_TRACE(static_cast<int>(step));
        const std::array<int32_t, 4> base{7, -3, 80, 12};
        const auto filled = FillBoxes({base[0], base[1], base[2], base[3]}, step);
        BoxValues boxes{base[0], base[1], base[2], base[3]};
        std::copy(filled.begin(), filled.end(), boxes.begin() + 4);
        for (const BoxDerivation &derivation : BoxDerivations()) {
            EXPECT_EQ(boxes[static_cast<std::size_t>(derivation.box - 1)],
                      boxes[static_cast<std::size_t>(derivation.sourceBox - 1)] +
                          derivation.stepMultiple * static_cast<int>(step))
                << "box " << derivation.box;
        }
        EXPECT_EQ(OffsetStepOf(boxes), step);
        boxes[15] += 1;
        EXPECT_EQ(OffsetStepOf(boxes), std::nullopt);
    }
}

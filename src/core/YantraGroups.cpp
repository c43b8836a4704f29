/*
 * Tests the numbers of a square against a fixed table of four-box groups that should share one
 * sum. The table counts boxes from 1 and the value arrays from 0, and the summing helper bridges
 * the two. The first row serves as the reference sum. Results about groups follow the order of the
 * table, so an index from one call names the same group in another; repeated and negative values
 * are found from the boxes alone.
 */
#include "YantraGroups.h"

#include <algorithm>
#include <map>

namespace amuletta {

namespace {

using K = GroupKind;

// Found by computation: each box is a base-row value plus a multiple of the
// offset step, so a group adds up to the magic sum for every base row and
// step exactly when it holds each of month, day, year and root once and its
// step multiples cancel. Of the 1820 sets of four boxes these 44 do.
constexpr std::array<BoxGroup, EqualSumGroupCount> Groups{{
    {K::Row, 1, {1, 2, 3, 4}},
    {K::Row, 2, {5, 6, 7, 8}},
    {K::Row, 3, {9, 10, 11, 12}},
    {K::Row, 4, {13, 14, 15, 16}},
    {K::Column, 1, {1, 5, 9, 13}},
    {K::Column, 2, {2, 6, 10, 14}},
    {K::Column, 3, {3, 7, 11, 15}},
    {K::Column, 4, {4, 8, 12, 16}},
    {K::Diagonal, 1, {1, 6, 11, 16}},
    {K::Diagonal, 2, {4, 7, 10, 13}},
    {K::Quarter, 1, {1, 2, 5, 6}},
    {K::Quarter, 2, {3, 4, 7, 8}},
    {K::Quarter, 3, {9, 10, 13, 14}},
    {K::Quarter, 4, {11, 12, 15, 16}},
    {K::Centre, 1, {6, 7, 10, 11}},
    {K::Corners, 1, {1, 4, 13, 16}},
    {K::BrokenDiagonal, 1, {2, 5, 12, 15}},
    {K::BrokenDiagonal, 2, {3, 8, 9, 14}},
    {K::EdgeBlock, 1, {2, 3, 6, 7}},
    {K::EdgeBlock, 2, {10, 11, 14, 15}},
    {K::WrappedBlock, 1, {1, 4, 5, 8}},
    {K::WrappedBlock, 2, {5, 8, 9, 12}},
    {K::WrappedBlock, 3, {9, 12, 13, 16}},
    {K::WrappedBlock, 4, {2, 3, 14, 15}},
    {K::SpacedBlock, 1, {1, 3, 9, 11}},
    {K::SpacedBlock, 2, {2, 4, 10, 12}},
    {K::SpacedBlock, 3, {5, 7, 13, 15}},
    {K::SpacedBlock, 4, {6, 8, 14, 16}},
    {K::SplitPairs, 1, {1, 4, 10, 11}},
    {K::SplitPairs, 2, {2, 3, 9, 12}},
    {K::SplitPairs, 3, {5, 8, 14, 15}},
    {K::SplitPairs, 4, {6, 7, 13, 16}},
    {K::HalfColumns, 1, {1, 5, 11, 15}},
    {K::HalfColumns, 2, {2, 6, 12, 16}},
    {K::HalfColumns, 3, {3, 7, 9, 13}},
    {K::HalfColumns, 4, {4, 8, 10, 14}},
    {K::Scattered, 1, {1, 2, 9, 16}},
    {K::Scattered, 2, {2, 7, 9, 10}},
    {K::Scattered, 3, {2, 7, 15, 16}},
    {K::Scattered, 4, {3, 4, 12, 13}},
    {K::Scattered, 5, {3, 6, 11, 12}},
    {K::Scattered, 6, {3, 6, 13, 14}},
    {K::Scattered, 7, {5, 6, 12, 13}},
    {K::Scattered, 8, {7, 8, 9, 16}},
}};

// With the base row 5, 10, 85, 2 and step 1, the diagonal of boxes 1, 6, 11 and 16 reads elements
// 0, 5, 10 and 15: 5 + 4 + 9 + 84 = 102.
int64_t sumOf(const BoxValues &boxes, const BoxGroup &group)
{
    int64_t sum = 0;
    for (const int box : group.boxes)
        sum += boxes[static_cast<std::size_t>(box - 1)];
    return sum;
}

} // namespace

const std::array<BoxGroup, EqualSumGroupCount> &EqualSumGroups()
{
    // The table is constant and lives as long as the program, so the reference may be kept.
    return Groups;
}

int64_t MagicSum(const BoxValues &boxes)
{
    // This is also the table's first group, so that group always agrees with the reference.
    return boxes[0] + boxes[1] + boxes[2] + boxes[3];
}

std::array<int64_t, EqualSumGroupCount> GroupSums(const BoxValues &boxes)
{
    std::array<int64_t, EqualSumGroupCount> sums{};
    for (std::size_t i = 0; i < Groups.size(); ++i)
        sums[i] = sumOf(boxes, Groups[i]);
    return sums;
}

// The list holds indexes into EqualSumGroups(), counted from 0 and ascending; it is empty when all
// groups agree. An error in the first row moves the reference itself: if only box 1 of a good
// square is changed, the groups without box 1 are listed and those with it are not. Values that
// wrapped in 32 bits can also put groups here.
std::vector<std::size_t> GroupsOffTheSum(const BoxValues &boxes)
{
    const int64_t magic = MagicSum(boxes);
    std::vector<std::size_t> off;
    for (std::size_t i = 0; i < Groups.size(); ++i) {
        if (sumOf(boxes, Groups[i]) != magic)
            off.push_back(i);
    }
    return off;
}

std::vector<int64_t> RepeatedValues(const BoxValues &boxes)
{
    // An ordered map, so the values come out ascending and each repeated one once: 5, 5, 5, 2, 2
    // gives 2, 5.
    std::map<int64_t, int> counts;
    for (const int64_t value : boxes)
        ++counts[value];
    std::vector<int64_t> repeated;
    for (const auto &[value, count] : counts) {
        if (count > 1)
            repeated.push_back(value);
    }
    return repeated;
}

// Gives box numbers from 1, neither values nor indexes; zero does not count as negative. Year 1
// with step 1 makes box 5 equal to 1 - 2 = -1, so 5 is listed.
std::vector<int> NegativeBoxes(const BoxValues &boxes)
{
    std::vector<int> negative;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i] < 0)
            negative.push_back(static_cast<int>(i) + 1);
    }
    return negative;
}

} // namespace amuletta

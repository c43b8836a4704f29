#pragma once

// The groups of four boxes that add up to the magic sum (boxes 1 to 4) in
// every square the program makes: personal, composite and customised, for any
// base row. The table holds every such group, found by trying all 1820 sets of
// four boxes against the offsets of FillBoxes; the how-it-works view lists it
// and checks a square against it. Codes and numbers only: the windows name
// the kinds.

#include <array>
#include <cstdint>
#include <vector>

namespace amuletta {

enum class GroupKind {
    Row,            // a row
    Column,         // a column
    Diagonal,       // a main diagonal
    Quarter,        // a 2 x 2 corner quarter
    Centre,         // the central 2 x 2 block
    Corners,        // the four corner boxes
    BrokenDiagonal, // a diagonal that wraps around the edges
    EdgeBlock,      // a 2 x 2 block in the middle of the top or bottom edge
    WrappedBlock,   // a 2 x 2 block that wraps around the left and right or top and bottom edges
    SpacedBlock,    // a 2 x 2 block with a row and a column left out between its boxes
    SplitPairs,     // an outer pair of one row and the inner pair of the row two below or above
    HalfColumns,    // the top half of one column and the bottom half of the column two across
    Scattered,      // a group with no simpler shape
};

struct BoxGroup {
    GroupKind kind;
    int number;               // 1, 2, ... within its kind, in table order
    std::array<int, 4> boxes; // box numbers 1 to 16, ascending
};

inline constexpr std::size_t EqualSumGroupCount = 44;
const std::array<BoxGroup, EqualSumGroupCount> &EqualSumGroups();

// Sixteen box values, box 1 first. Wider than a box so that sums never wrap.
using BoxValues = std::array<int64_t, 16>;

// The sum of boxes 1 to 4, which every group of the table adds up to.
int64_t MagicSum(const BoxValues &boxes);

// The sum of each group of the table, in table order.
std::array<int64_t, EqualSumGroupCount> GroupSums(const BoxValues &boxes);

// Indexes into the table of the groups whose sum is not the magic sum:
// none for a square the program made.
std::vector<std::size_t> GroupsOffTheSum(const BoxValues &boxes);

// Values that stand in more than one box, ascending, each once.
std::vector<int64_t> RepeatedValues(const BoxValues &boxes);

// Box numbers (1 to 16) that hold a negative value, ascending.
std::vector<int> NegativeBoxes(const BoxValues &boxes);

} // namespace amuletta

#pragma once

// The sixteen groups of four boxes that must all add up to one sum, by box
// number (1 to 16, row by row). Shared by the core tests, the fuzz target and
// the window tests, so all of them hold the square to the same rules. Plain
// C++, no Qt.

#include <array>

inline constexpr std::array<std::array<int, 4>, 16> MagicGroups{{
    {1, 2, 3, 4},
    {5, 6, 7, 8},
    {9, 10, 11, 12},
    {13, 14, 15, 16}, // rows
    {1, 5, 9, 13},
    {2, 6, 10, 14},
    {3, 7, 11, 15},
    {4, 8, 12, 16}, // columns
    {1, 6, 11, 16},
    {4, 7, 10, 13}, // diagonals
    {1, 2, 5, 6},
    {3, 4, 7, 8},
    {9, 10, 13, 14},
    {11, 12, 15, 16}, // quadrants
    {6, 7, 10, 11},   // centre block
    {1, 4, 13, 16},   // corners
}};

#pragma once

#include <QWidget>

#include <array>

#include "Label.h"
#include "Shape.h"

// The sixteen boxes of a square as a window shows them: an outline of 50 x 50
// pixels per box and a label for its number, in box order (row by row). Each
// window places them from its own layout table.
struct BoxGridLayout {
    std::array<int, 4> columns; // left edges of the outlines
    std::array<int, 4> rows;    // top edges of the outlines
    struct LabelPlace {
        int left, top, width;
    };
    std::array<LabelPlace, 16> labels;
};

struct BoxGrid {
    std::array<Shape *, 16> outlines{};
    std::array<Label *, 16> labels{};
};

// Makes the outlines and labels on the host. A number too wide for its label
// is drawn whole inside its outline, clear of its lines.
BoxGrid makeBoxGrid(QWidget *host, const BoxGridLayout &layout);

/*
 * Builds the widgets of a square from a layout table, tying each label to the outline with the
 * same index for fitting its text.
 */
#include "BoxGrid.h"

#include "Controls.h"
#include "Fonts.h"

BoxGrid makeBoxGrid(QWidget *host, const BoxGridLayout &layout)
{
    BoxGrid grid;
    const QFont boxFont = garamondFont(27, true);
    for (std::size_t i = 0; i < 16; ++i) {
        // Box 7 has index 6: 6 % 4 = 2 picks the third column, 6 / 4 = 1 the second row.
        const QRect outline(layout.columns[i % 4], layout.rows[i / 4], 50, 50);
        grid.outlines[i] = makeShape(host, outline);
    }
    // Labels after outlines, so that every label lies above every line.
    for (std::size_t i = 0; i < 16; ++i) {
        const BoxGridLayout::LabelPlace &place = layout.labels[i];
        Label *label = makeLabel(host, QRect(place.left, place.top, place.width, 30));
        label->setFont(boxFont);
        label->setTextFit(TextFit(grid.outlines[i]->geometry().adjusted(2, 2, -2, -2), 1, false,
                                  TextFit::Placement::Centred));
        grid.labels[i] = label;
    }
    return grid;
}

#pragma once

#include <QWidget>

#include <functional>

#include "AmuletDocument.h"
#include "BoxGrid.h"

// What the windows around the main window take from it: the window itself
// (to stand beside it, and to own their menus and shortcuts), the panel its
// square stands on, the square's boxes, the amulet it shows, and Print's check
// of that amulet, which tells the user when it refuses. They reach nothing
// else of the main window.
struct MainSquare {
    QWidget &window;
    QWidget &panel;
    const BoxGrid &boxes;
    AmuletDocument &document;
    std::function<bool()> readyToPrint;
};

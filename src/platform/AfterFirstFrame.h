#pragma once

#include <QWidget>

#include <functional>

// Calls `work` once, after the window's first frame is painted and handed to
// the screen: for work that reads files, which start-up leaves until the
// window is up.
void runAfterFirstFrame(QWidget *window, std::function<void()> work);

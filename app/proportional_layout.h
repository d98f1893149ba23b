#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

// The window's controls scale with the window: each keeps the rectangle it had at the
// reference size, multiplied by the ratio of the current size to the reference size.
struct ctrl_rect {
    QWidget* control = nullptr;
    int left = 0;
    int width = 0;
    int top = 0;
    int height = 0;
    // A caption is cut when its box shrinks below the designed size, which was drawn to fit
    // the text; such a control moves with the window but never gets smaller.
    bool holds_caption = false;
};

// Rounds to the nearest integer, halves to the even neighbour (31,5 -> 32, 40,5 -> 40).
int round_half_even(double value);

// The controls placed by hand below `window`, whatever their names: its children and those of
// the plain containers among them, each container before what it holds.
std::vector<ctrl_rect> capture_layout(const QWidget* window);

// Places every captured control at its rectangle scaled by kx horizontally, ky vertically;
// a caption keeps at least its designed size.
void scale_layout(const std::vector<ctrl_rect>& rects, double kx, double ky);

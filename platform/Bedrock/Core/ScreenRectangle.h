#pragma once

namespace tlv {

/// A rectangle of the screen in pixels, from its top left corner; `right` and `bottom` lie just outside it.
struct ScreenRectangle {
    ScreenRectangle(int left_, int top_, int right_, int bottom_)
        : left(left_), top(top_), right(right_), bottom(bottom_)
    {
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }

    int left;
    int top;
    int right;
    int bottom;
};

} // namespace tlv

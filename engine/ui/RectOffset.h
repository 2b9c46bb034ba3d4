#pragma once

namespace engine {

// Insets of a rectangle's four edges, in layout units (the padding of a layout group).
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    friend bool operator==(const RectOffset&, const RectOffset&) = default;
    template <class V>
    void Visit(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

}  // namespace engine

#pragma once

namespace engine {

// The drawable area of the screen in pixels and its density. Headless runs keep the size they were
// given; the window backend updates it when the window changes size.
class Screen {
public:
    Screen(int width, int height, float dpi) : _width(width), _height(height), _dpi(dpi) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Dots per inch; never 0.
    float Dpi() const { return _dpi; }

    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }
    void SetDpi(float dpi) { _dpi = dpi > 0 ? dpi : _dpi; }

private:
    int _width;
    int _height;
    float _dpi;
};

}  // namespace engine

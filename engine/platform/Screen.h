#pragma once

namespace engine {

// The screen in pixels and its density. Everything is drawn at its resolution: the one set with
// SetResolution, else the native size (headless runs keep the size they were given; the window backend
// updates it when the window changes size). A set resolution is scaled to the window when shown.
class Screen {
public:
    Screen(int width, int height, float dpi) : _nativeWidth(width), _nativeHeight(height), _dpi(dpi) {}

    // The resolution drawn at.
    int Width() const { return _resolutionSet ? _width : _nativeWidth; }
    int Height() const { return _resolutionSet ? _height : _nativeHeight; }
    // Dots per inch; never 0.
    float Dpi() const { return _dpi; }
    // The pixels of the window (or of the headless screen).
    int NativeWidth() const { return _nativeWidth; }
    int NativeHeight() const { return _nativeHeight; }
    bool FullScreen() const { return _fullScreen; }

    void SetSize(int width, int height) {
        _nativeWidth = width;
        _nativeHeight = height;
    }
    void SetDpi(float dpi) { _dpi = dpi > 0 ? dpi : _dpi; }
    // Draws at `width` × `height` from now on (at least 1 × 1).
    void SetResolution(int width, int height, bool fullScreen) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
        _fullScreen = fullScreen;
        _resolutionSet = true;
    }

private:
    int _nativeWidth;
    int _nativeHeight;
    int _width = 0;
    int _height = 0;
    float _dpi;
    bool _fullScreen = true;
    bool _resolutionSet = false;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Engine;

// What a picture of the screen shows besides its pixels, for the checks that read such pictures: its
// size, the colours a scene with nothing drawn in it shows (the black every frame starts from, and
// the main camera's background colour when there is a main camera), and the screen rectangles of
// everything a player sees of the UI (each label line, icon and panel, as UiOverlapFinder collects
// them), in pixels from the bottom-left corner, as the picture's rows are kept (engine::Bitmap).
struct FrameNotes {
    int width = 0;
    int height = 0;
    std::vector<Color> clears;
    std::vector<Rect> ui;

    // The notes of what `engine` shows now, on its screen's size. Main thread.
    static FrameNotes Of(Engine& engine);

    // {"width": 540, "height": 960, "clear": [[r, g, b], ...] (0 to 1), "ui": [[x, y, width, height], ...]}.
    std::string ToJson() const;
    // Reads ToJson's text; throws FormatException naming `name` for anything else.
    static FrameNotes Parse(std::string_view text, std::string_view name);
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

// Two things a player sees on top of each other: a label's line over another label's, a label and an
// icon that cover each other, or a label cut by a panel of its own window drawn over part of it.
// `first` was drawn first.
struct UiOverlap {
    struct Item {
        std::string path;  // from the scene root ("UiWindowsManager/HudScreen(Clone)/Top/ExpCount")
        std::string text;  // a label's text, empty for an icon
        bool icon = false;
        bool panel = false;
        Rect rect;  // on the screen, in pixels from the bottom-left corner
    };
    Item first;
    Item second;
    Rect area;

    // "\"…/Level\" (\"1\") overlaps \"…/WaveLockText\" (\"Unlocks after wave 2\") by 18x22 px at (197, 120)".
    std::string Describe() const;
};

// Walks the UI as the renderer draws it (root canvases by sorting order, each hierarchy depth first,
// faded by canvas groups, clipped by masks and the screen) and finds the labels and icons that overlap
// on the screen. A label is each line of a text as laid out (its pen width, its font's ascent to
// descent); an icon is an image of a sprite that is not sliced. A label drawn on an icon that holds it
// whole, placed there (its object under the icon's, or its rectangle inside the icon), is the icon's
// caption, not an overlap; icons may lie on each other. Whatever an opaque panel drawn later (a plain or
// sliced image) covers whole is hidden and overlaps nothing; a panel of the same window (the same child
// of the root canvas), opaque or half so, that covers part of a label cuts it, which is an overlap. It also
// finds placeholder boxes: shown images drawn plain white for want of a sprite. Reuses its buffers, so a walk
// of the same UI allocates nothing once they are large enough (the overlaps found aside). Main thread.
class UiOverlapFinder {
public:
    struct Options {
        // Overlaps this thin (pixels) or thinner are touching edges.
        float tolerance = 1.0f;
        // The alpha from which a panel hides what lies under it.
        float opaqueAlpha = 0.9f;
        // The alpha from which a panel drawn over part of a label cuts it.
        float cutAlpha = 0.5f;
    };

    UiOverlapFinder() = default;
    explicit UiOverlapFinder(Options options) : _options(options) {}

    // Collects what the root canvases among `canvases` show on a screen of `screenSize` pixels, as laid
    // out last.
    void Collect(const std::vector<Canvas*>& canvases, const Vector2& screenSize);
    // The overlaps of the last collection, in drawing order of their first item.
    std::vector<UiOverlap> Overlaps() const;
    // The scene paths of the placeholder boxes of the last collection, in drawing order.
    std::vector<std::string> PlaceholderBoxes() const;

    // The labels a player sees in the last collection (each once, in drawing order, with the
    // rectangle of its first line seen): what shows that a screen is seen at all, and what it says.
    std::vector<UiOverlap::Item> ShownLabels() const;

    // The screen rectangles of everything a player sees of the UI in the last collection (each label
    // line, icon, placeholder and panel from half opaque on, in drawing order): where the UI covers
    // what is drawn under it.
    std::vector<Rect> ShownAreas() const;

    // What the last collection saw (for measures and tests).
    std::size_t LabelCount() const;
    std::size_t IconCount() const;

private:
    enum class Kind : std::uint8_t { Label, Icon, Panel, Placeholder };
    struct Shown {
        Kind kind;
        const Graphic* graphic;
        Rect rect;
        // A label's rectangle (its line's box for the others).
        Rect box;
        // The child of the root canvas it is drawn in.
        const SceneObject* window;
        int order;
        bool hidden = false;
        // A panel: it hides what it covers whole.
        bool opaque = false;
    };
    struct Walker;

    UiOverlap::Item Describe(const Shown& shown) const;

    Options _options;
    std::vector<Shown> _shown;
    std::vector<Canvas*> _roots;
};

}  // namespace engine

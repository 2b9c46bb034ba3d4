#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

// What a scripted or tested tap on a UI object would meet.
struct UiTargetInfo {
    enum class State : std::uint8_t {
        Tappable,         // shown, interactable, and on top at its centre
        NotShown,         // inactive, under no enabled canvas, fully transparent or of zero size
        NotInteractable,  // its control (or a canvas group above) does not take input
        Covered,          // something else is on top at its centre
    };
    State state = State::NotShown;
    // The screen rectangle around it and its centre, in pixels from the bottom-left corner.
    Rect screenRect;
    Vector2 center{0.0f};
    // The object a tap at the centre reaches (for Covered, the one on top).
    Ref<SceneObject> topObject;
};

// What a player sees of a UI object.
struct UiVisibilityInfo {
    enum class State : std::uint8_t {
        Visible,    // shown, and at its centre on the screen, inside its masks and on top
        NotShown,   // as UiTargetInfo::State::NotShown
        OffScreen,  // its centre lies outside the screen
        Clipped,    // a mask above it hides its centre
        Covered,    // something else is drawn or hit above it at its centre
    };
    State state = State::NotShown;
    Vector2 center{0.0f};
    // Clipped: the mask's object; Covered: what lies on top.
    Ref<SceneObject> other;
};

// Lookups of UI objects for scripts and tests.
class UiQuery {
public:
    // An object of the loaded scenes by path or name: a path from a root ("Canvas/Window/Ok"), else the
    // first object whose trailing names match ("Window/Ok", "Ok"), depth first; objects active in the
    // hierarchy are preferred over inactive ones. nullptr when there is none.
    static SceneObject* Find(std::string_view pathOrName);
    // Active in the hierarchy, under an enabled canvas, with a non-empty rectangle, and not faded out
    // by a canvas group.
    static bool IsShown(const SceneObject& object);
    // The bounds of its rectangle on the screen, or nothing when it has no rect transform.
    static std::optional<Rect> ScreenRect(const SceneObject& object);
    static UiTargetInfo Inspect(const SceneObject& object);
    // Whether a player sees the object: shown, its centre on the screen and inside every mask above it,
    // no filled graphic (image) of a canvas drawn later over that point, and the topmost raycast hit
    // there (as a tap meets it) the object, one inside it, one it lies on, or one drawn before it. Drawing
    // order is that of the last frame drawn.
    static UiVisibilityInfo InspectVisibility(const SceneObject& object);
    // The names from its root down, joined by "/".
    static std::string PathOf(const SceneObject& object);
};

}  // namespace engine

#pragma once

#include <optional>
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
};

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/ui/UiBehaviour.h"

namespace engine {

class SceneObject;

// Settings for a whole subtree: its alpha (multiplied into every graphic below), whether its controls
// are interactable, and whether its graphics receive raycasts (false: pointers go through to what is
// below). Groups multiply down the hierarchy unless one ignores its parents' groups.
class CanvasGroup : public UiBehaviour {
public:
    static constexpr std::string_view TypeName = "CanvasGroup";

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // False when an enabled group at or above `object` (up to one that ignores its parents) is not
    // interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("alpha", _alpha);
        v("interactable", _interactable);
        v("blocksRaycasts", _blocksRaycasts);
        v("ignoreParentGroups", _ignoreParentGroups);
    }

private:
    // Tells the controls below that their interactable state may have changed.
    void NotifyChanged();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine

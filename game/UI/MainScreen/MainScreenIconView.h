#pragma once

#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The base of every side icon of the home screen: whether it is shown and whether it has a badge, for
// the icon column to follow.
class MainScreenIconView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MainScreenIconView";

    // Read-only to others: only the icon sets them.
    engine::ReadOnlyReactiveProperty<bool>& IsEnabled() { return _isEnabled; }
    engine::ReadOnlyReactiveProperty<bool>& IsPoiEnabled() { return _isPoiEnabled; }
    bool Enabled() const { return _isEnabled.Value(); }
    bool PoiEnabled() const { return _isPoiEnabled.Value(); }
    engine::RectTransform* RectTransform() const { return GetObject().GetRectTransform(); }

    // Shows the icon and marks it enabled.
    void Enable() {
        GetObject().SetActive(true);
        _isEnabled.SetValue(true);
    }
    // Hides the icon and marks it disabled.
    void Disable() {
        GetObject().SetActive(false);
        _isEnabled.SetValue(false);
    }

    template <class V>
    void Visit(V&) {}

protected:
    // For the icons, which show their badge through it.
    void SetPoiEnabled(bool value) { _isPoiEnabled.SetValue(value); }

private:
    engine::ReactiveProperty<bool> _isEnabled{true};
    engine::ReactiveProperty<bool> _isPoiEnabled{false};
};

}  // namespace game

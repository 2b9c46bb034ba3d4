#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Toggle;

// At most one of its toggles is on; without AllowSwitchOff, exactly one is (once any toggles are
// registered and the group has started).
class ToggleGroup : public UiBehaviour {
public:
    static constexpr std::string_view TypeName = "ToggleGroup";

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    // Turns every other toggle off (with their callbacks when `sendCallback`).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    // The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first toggle on when none is and switching off is not allowed; keeps only the first on
    // when several are.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void OnEnable() override;

    template <class V>
    void Visit(V& v) {
        v("allowSwitchOff", _allowSwitchOff);
    }

private:
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine

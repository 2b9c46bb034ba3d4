#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off control: a tap flips it; its graphic (the check mark) shows while it is on. In a toggle
// group, turning one on turns the others off, and the last one on cannot be turned off unless the
// group allows it. The value-changed event is raised on every change, by a tap or by code.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view TypeName = "Toggle";

    enum class ToggleTransition : std::uint8_t { None = 0, Fade = 1 };

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return _toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { _toggleTransition = transition; }

    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    template <class V>
    void Visit(V& v) {
        Selectable::Visit(v);
        v("isOn", _isOn);
        v("toggleTransition", _toggleTransition);
        v("graphic", _graphic);
        v("group", _group);
    }

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);

    bool _isOn = false;
    ToggleTransition _toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
    Ref<ToggleGroup> _registeredWith;
    UiEvent<bool> _onValueChanged;
};
ENGINE_ENUM_NAMES(Toggle::ToggleTransition, None, Fade)

}  // namespace engine

#pragma once

#include <functional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game {

// The engine's toggle with a selected look that follows its value, whoever changes it.
class CustomToggle : public engine::Toggle, public engine::Injectable<CustomToggle> {
public:
    static constexpr std::string_view TypeName = "CustomToggle";

    engine::Ref<engine::SceneObject> _selectedState;
    engine::Ref<engine::Text> _text;

    void Inject(ILocalizationManager& localizationManager) { _localizationManager = &localizationManager; }

    // The selected look as `active`, then the value (raising a change only when it differs).
    virtual void SetActive(bool active);
    void SetCallback(std::function<void(bool)> onTap);

    void OnEnable() override;

    template <class V>
    void Visit(V& v) {
        engine::Toggle::Visit(v);
        v("_selectedState", _selectedState);
        v("_text", _text);
    }

protected:
    ILocalizationManager* _localizationManager = nullptr;

private:
    engine::ListenerSubscription _follow;
};

}  // namespace game

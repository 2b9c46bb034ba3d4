#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

class ILocalizationManager;

// One of a level's two buffs on the part window: its icon and description, a tap that asks for it,
// and the looks of a locked, an open and a chosen buff.
class CombatMasteryPartMasteryBuff final : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CombatMasteryPartMasteryBuff";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::SceneObject> _lockedObject;
    engine::Ref<engine::SceneObject> _selectedObject;

    void SetUp(const EffectToApply& buff, ILocalizationManager* localization, std::function<void()> onClick);
    void UpdateViewStat(bool locked, bool selected);

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_icon", _icon);
        v("_description", _description);
        v("_lockedObject", _lockedObject);
        v("_selectedObject", _selectedObject);
    }
};

}  // namespace game

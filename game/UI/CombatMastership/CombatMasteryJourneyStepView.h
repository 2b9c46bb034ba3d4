#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryScrollStep.h"

namespace game {

class ILocalizationManager;

// A journey step (beside the journey bar, or a row of the journey panel): the total mastery it needs,
// its buff's icon and description (or the plain step mark when it carries none), and where the view has
// them, the fill towards it and the mark of the ongoing step.
class CombatMasteryJourneyStepView final : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CombatMasteryJourneyStepView";

    engine::Ref<engine::Text> _masteryText;
    engine::Ref<engine::Text> _buffText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::SceneObject> _currentMark;

    void Setup(const CombatMasteryGlobalStepData& step, ILocalizationManager* localization);

    template <class V>
    void Visit(V& v) {
        v("_masteryText", _masteryText);
        v("_buffText", _buffText);
        v("_icon", _icon);
        v("_fill", _fill);
        v("_currentMark", _currentMark);
    }
};

}  // namespace game

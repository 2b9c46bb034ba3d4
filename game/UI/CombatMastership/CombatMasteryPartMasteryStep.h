#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryScrollStep.h"
#include "game/UI/CombatMastership/CombatMasteryPartMasteryBuff.h"

namespace game {

class ILocalizationManager;

// A level of the part window's ladder: its number, its fill and its two buffs, the chosen one marked.
class CombatMasteryPartMasteryStep final : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CombatMasteryPartMasteryStep";
    using TapAction = std::function<void(const CombatMasteryPartStepData&, MasteryPartBuffSelection)>;

    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Image> _fill;
    engine::Ref<CombatMasteryPartMasteryBuff> _left;
    engine::Ref<CombatMasteryPartMasteryBuff> _right;

    void SetUp(CombatMasteryPartStepData data, ILocalizationManager* localization, TapAction onTap);
    // Marks the chosen buff and the locked look from the saved choice.
    void UpdateLook();
    const CombatMasteryPartStepData& Data() const { return _data; }

    template <class V>
    void Visit(V& v) {
        v("_levelText", _levelText);
        v("_fill", _fill);
        v("_left", _left);
        v("_right", _right);
    }

private:
    CombatMasteryPartStepData _data;
};

}  // namespace game

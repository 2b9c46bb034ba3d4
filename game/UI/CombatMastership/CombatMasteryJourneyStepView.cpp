/*
 * Writes one journey step into whichever texts, images and mark the view has.
 */
#include "game/UI/CombatMastership/CombatMasteryJourneyStepView.h"

#include <algorithm>
#include <string>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

void CombatMasteryJourneyStepView::Setup(const CombatMasteryGlobalStepData& step,
                                         ILocalizationManager* localization) {
    if (engine::Text* mastery = _masteryText.Get()) mastery->SetText(std::to_string(step.Mastery));
    // A step without a buff leaves this null, which gives an empty description and an unchanged
    // icon.
    const BoosterEffectData* effect = step.Buff ? step.Buff->Effect.Get() : nullptr;
    if (engine::Text* buff = _buffText.Get()) {
        std::string description;
        // A set effect implies a set Buff, so Buff needs no check of its own here.
        if (effect && localization) description = step.Buff->GetDescription(*localization);
        buff->SetText(description);
    }
    if (engine::Image* icon = _icon.Get()) {
        // A buff without a picture of its own keeps the template's mark.
        if (effect && effect->icon) icon->SetSprite(effect->icon);
    }
    // A progress of 1.3 shows as a full bar, a negative one as an empty bar.
    if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(std::clamp(step.Progress, 0.0f, 1.0f));
    if (engine::SceneObject* mark = _currentMark.Get()) mark->SetActive(step.IsCurrent);
}

}  // namespace game

/*
 * Shows a divider of the ladder with its title, fill and wave lock.
 */
#include "game/UI/CombatMastership/CombatMasteryPartMasteryStepDivider.h"

#include <algorithm>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void CombatMasteryPartMasteryStepDivider::SetUp(const CombatMasteryPartDividerStepData& data,
                                                std::int32_t wavesCount, ILocalizationManager* localization) {
    // The comparison is strict: with Wave 10, a wavesCount of 10 is still locked and 11 unlocks. A
    // divider without a config counts as locked.
    const bool unlocked = data.Config && data.Config->Wave < wavesCount;
    if (engine::SceneObject* tag = _lockTag.Get()) tag->SetActive(!unlocked);
    if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(std::clamp(data.Progress, 0.0f, 1.0f));
    if (data.Config && localization) {
        if (engine::Text* title = _title.Get())
            title->SetText(localization->Localize(data.Config->LocalizationKey));
        // The lock text is written whether or not the divider is locked; only the tag's visibility
        // follows the lock.
        if (engine::Text* lock = _lockText.Get())
            lock->SetText(
                StringFormat::Format(localization->Localize("ByCompletedWavesLock"), {data.Config->Wave}));
    }
    GetObject().SetActive(true);
}

}  // namespace game

/*
 * Fills one buff's view and hooks its tap in SetUp, while UpdateViewStat switches only the locked
 * and selected marks and can be called again without a new SetUp.
 */
#include "game/UI/CombatMastership/CombatMasteryPartMasteryBuff.h"

#include <utility>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

void CombatMasteryPartMasteryBuff::SetUp(const EffectToApply& buff, ILocalizationManager* localization,
                                         std::function<void()> onClick) {
    const BoosterEffectData* effect = buff.Effect.Get();
    if (engine::Text* description = _description.Get())
        description->SetText(effect && localization ? buff.GetDescription(*localization) : std::string());
    // A buff without a picture of its own keeps the template's mark.
    if (engine::Image* icon = _icon.Get(); icon && effect && effect->icon) icon->SetSprite(effect->icon);
    if (engine::Button* button = _button.Get()) {
        // SetUp may run again on the same view; without this an earlier action would fire along
        // with the new one.
        button->OnClick().RemoveAllListeners();
        // An empty onClick leaves the button without a response. This is read before onClick is
        // moved away below.
        button->SetInteractable(static_cast<bool>(onClick));
        if (onClick) button->OnClick().AddListener(std::move(onClick)).AddTo(DestroyCancellationToken());
    }
}

void CombatMasteryPartMasteryBuff::UpdateViewStat(bool locked, bool selected) {
    if (engine::SceneObject* lockedObject = _lockedObject.Get()) lockedObject->SetActive(locked);
    // The lock wins: a buff both locked and selected shows only the locked mark.
    if (engine::SceneObject* selectedObject = _selectedObject.Get())
        selectedObject->SetActive(!locked && selected);
}

}  // namespace game

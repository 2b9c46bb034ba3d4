/*
 * Fills one level of the ladder and passes taps on its left and right buffs to a single action,
 * along with the side. SetUp stores the data first, as both the tap callbacks and UpdateLook read
 * it from there.
 */
#include "game/UI/CombatMastership/CombatMasteryPartMasteryStep.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

void CombatMasteryPartMasteryStep::SetUp(CombatMasteryPartStepData data, ILocalizationManager* localization,
                                         TapAction onTap) {
    _data = std::move(data);
    // Index counts from 0, so the first level shows "1".
    if (engine::Text* level = _levelText.Get()) level->SetText(std::to_string(_data.Index + 1));
    if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(std::clamp(_data.Progress, 0.0f, 1.0f));
    if (_data.Config) {
        // Without an action this yields an empty function, which makes the buff's button not
        // interactable. Otherwise the callback keeps its own copy of onTap and reads _data at the
        // time of the tap.
        auto tap = [this, onTap](MasteryPartBuffSelection side) {
            return onTap ? std::function<void()>([this, onTap, side] { onTap(_data, side); })
                         : std::function<void()>();
        };
        if (CombatMasteryPartMasteryBuff* left = _left.Get())
            left->SetUp(_data.Config->Left, localization, tap(MasteryPartBuffSelection::Left));
        if (CombatMasteryPartMasteryBuff* right = _right.Get())
            right->SetUp(_data.Config->Right, localization, tap(MasteryPartBuffSelection::Right));
    }
    UpdateLook();
    GetObject().SetActive(true);
}

void CombatMasteryPartMasteryStep::UpdateLook() {
    // The choice is asked for anew on each call, so calling UpdateLook after a change is enough to
    // move the mark.
    const MasteryPartBuffSelection selection =
        _data.BuffSelection ? _data.BuffSelection() : MasteryPartBuffSelection::NotSelected;
    // Both buffs stay locked until the level is full: 0.99 is locked, 1.0 is open.
    const bool locked = _data.Progress < 1.0f;
    if (CombatMasteryPartMasteryBuff* left = _left.Get())
        left->UpdateViewStat(locked, selection == MasteryPartBuffSelection::Left);
    if (CombatMasteryPartMasteryBuff* right = _right.Get())
        right->UpdateViewStat(locked, selection == MasteryPartBuffSelection::Right);
}

}  // namespace game

/*
 * Supplies the live counts that scale stat modifiers: enemies pushed, slots filled and energy left
 * over. The slot and energy counts are read afresh on each request, while the pushback count is
 * stored from an event and announced through the holder. A count of 0 cancels the modifier.
 */
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/MultipliedParamModificatorBooster.h"

#include <algorithm>
#include <set>

#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsHolder.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {

PerPushedEnemyParamModificatorBooster::PerPushedEnemyParamModificatorBooster(
    const PerPushedEnemyParamModificatorBoosterData& data, ILocksResolver& locksResolver, float stackCount,
    EquipType sourceSlot, engine::ISubscriber<PushbackUsedEvent>& pushbacks, BoosterEffectsHolder& holder)
    : MultipliedParamModificatorBooster(data, locksResolver, stackCount, sourceSlot),
      _data(data),
      _subscriber(pushbacks),
      _holder(holder) {}

float PerPushedEnemyParamModificatorBooster::GetModifier() const {
    // With 0.1 per stack, 2 stacks and 3 pushed enemies the result is 0.6, which a MaxValue of 0.5
    // cuts to 0.5. With a MaxValue of -0.3, a result of -0.5 is raised to -0.3.
    const float result = MultipliedParamModificatorBooster::GetModifier();
    // The default MaxValue of 0 keeps a negative modifier at 0.
    return _data.MaxValue > 0 ? std::min(result, _data.MaxValue) : std::max(result, _data.MaxValue);
}

void PerPushedEnemyParamModificatorBooster::Activate(Unit* unit) {
    MultipliedParamModificatorBooster::Activate(unit);
    // Activating again while subscribed keeps the one subscription, so a pushback isn't handled
    // twice.
    if (!_sub.IsEmpty()) return;
    _sub = _subscriber.Subscribe([this](const PushbackUsedEvent& e) {
        // The count is stored before the holder is told, so listeners that recompute at once see
        // the new number. It replaces the old one: 3 enemies and then 1 leaves 1.
        _pushedEnemiesCount = e.PushedEnemiesCount;
        _holder.InvokeOnParamAffected(ParameterType());
    });
}

void PerPushedEnemyParamModificatorBooster::Stop(Unit* unit) {
    // The handler captures this booster, so it must not stay subscribed once the effect is
    // stopped.
    _sub.Dispose();
    MultipliedParamModificatorBooster::Stop(unit);
}

PerSlotParamModificatorBooster::PerSlotParamModificatorBooster(const PerSlotParamModificatorBoosterData& data,
                                                               ILocksResolver& locksResolver,
                                                               float stackCount, EquipType sourceSlot,
                                                               EquipmentModule& equipmentModule)
    : MultipliedParamModificatorBooster(data, locksResolver, stackCount, sourceSlot),
      _data(data),
      _equipmentModule(equipmentModule) {}

float PerSlotParamModificatorBooster::GetMultiplier() const {
    int count = 0;
    for (std::size_t i = 0; i < _data.Slots.size(); ++i) {
        const EquipType slot = _data.Slots[i];
        // A slot listed twice counts once.
        if (std::find(_data.Slots.begin(), _data.Slots.begin() + static_cast<std::ptrdiff_t>(i), slot) !=
            _data.Slots.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        if (_equipmentModule.IsEquipped(slot)) ++count;
    }
    return static_cast<float>(count);
}

float PerUnusedEnergyParamModificatorBooster::GetMultiplier() const {
    Unit* unit = Player();
    // Without a unit, as before the first activation, the modifier comes out as 0.
    if (!unit) return 0;
    UnitParameters& parameters = unit->Parameters();
    // 10 available and 7 equipped give 3. The difference isn't bounded, so 5 and 7 give -2 and
    // reverse the modifier's sign.
    return static_cast<float>(parameters.GetAvailableEnergy() - parameters.GetEquippedEnergy());
}

}  // namespace game

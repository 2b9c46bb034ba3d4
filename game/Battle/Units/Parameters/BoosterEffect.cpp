/*
 * Gives booster effects a readable name, a rebinding hook that does nothing unless overridden, and
 * a check of the definition's apply conditions.
 */
#include "game/Battle/Units/Parameters/BoosterEffect.h"

#include <typeinfo>

#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

BoosterEffect::BoosterEffect(const BoosterEffectData& data, ILocksResolver& locksResolver,
                             EquipType sourceSlot)
    : _data(&data), _locksResolver(locksResolver), _sourceSlot(sourceSlot) {}

std::string BoosterEffect::ToString() const {
    return LocalizationExtensions::ShortTypeName(typeid(*this)) + " : " + _data->Id();
}

void BoosterEffect::OnScopeChanged(Unit*, engine::Container&) {}

bool BoosterEffect::CanApply() const {
    const auto& conditions = _data->applyConditions;
    // No conditions means allowed without asking the resolver; the answer is not stored, so it can
    // change between calls.
    return conditions.empty() || _locksResolver.IsUnlocked(conditions);
}

}  // namespace game

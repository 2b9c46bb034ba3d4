/*
 * Keeps the player's booster effects and announces their changes. AddEffect tries the player-only
 * table before the base holder's own building, while OnAdd and OnRemove let the base act first and
 * then publish unless SilentEvents is set. Both public folding routes, the weapon one and the
 * enemy-tag one, end in the long ProcessParam, which packs its arguments into one FoldTarget for
 * the base's FoldStages. Ad-buff messages arrive through subscriptions that call back into this
 * object, so Dispose ends them.
 */
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"

#include <algorithm>
#include <cmath>

#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsFactory.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {
namespace {

// Equal within a relative 1e-6.
bool ApproximatelyEqual(float a, float b) {
    // The tolerance scales with the larger value: 3 and 3.000001 match, since 0.000001 is below
    // 0.000003. Two zeros match as well, but zero never matches a clearly non-zero count, however
    // small.
    return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

PlayerBoosterEffectsHolder::PlayerBoosterEffectsHolder(engine::IPublisher<EffectAddedEvent>& added,
                                                       engine::Container& container,
                                                       engine::ISubscriber<AdBuffAddedEvent>& adBuffAdded,
                                                       engine::ISubscriber<AdBuffExpiredEvent>& adBuffExpired,
                                                       engine::IPublisher<EffectRemovedEvent>& removed)
    : BoosterEffectsHolder(container), _added(added), _removed(removed) {
    _subscriptions.Add(adBuffAdded.Subscribe([this](const AdBuffAddedEvent& e) { OnAdBuffAdded(e); }));
    _subscriptions.Add(adBuffExpired.Subscribe([this](const AdBuffExpiredEvent& e) { OnAdBuffExpired(e); }));
}

BoosterEffect* PlayerBoosterEffectsHolder::AddEffect(const BoosterEffectData* definition,
                                                     IParamsModifier* caster, float stacks,
                                                     EquipType casterSlot) {
    if (definition) {
        bool handled = false;
        // `handled` is kept apart from the result, so a null effect from a handled kind is
        // returned as it is and does not fall through to the base holder.
        BoosterEffect* effect =
            AddByTable(Factory().PlayerKinds(), *definition, caster, stacks, casterSlot, handled);
        if (handled) return effect;
    }
    return BoosterEffectsHolder::AddEffect(definition, caster, stacks, casterSlot);
}

void PlayerBoosterEffectsHolder::ProcessParam(ParamType type, float& value, bool,
                                              const BaseWeaponCharacteristics* weapon, EquipType source) {
    // The empty tag and the null list select the plain folding. Without a weapon the fold sees no
    // tags and WeaponType::None.
    ProcessParam(type, source, value, weapon ? &weapon->WeaponTags() : nullptr, {},
                 weapon ? weapon->_weaponType : WeaponType::None, nullptr);
}

void PlayerBoosterEffectsHolder::ProcessParam(ParamType type, EquipType sourceSlot, float& value,
                                              const WeaponTagSet* weaponTags, std::string_view enemyTag,
                                              WeaponType weaponType,
                                              const std::vector<const BoosterEffectData*>* excluded) {
    const FoldTarget target{weaponTags ? weaponTags : &EmptyTags(), sourceSlot, weaponType, enemyTag,
                            excluded};
    FoldStages(type, value, target);
}

void PlayerBoosterEffectsHolder::ProcessDamageByTag(std::string_view enemyTag, float& damage,
                                                    EquipType source) {
    // An empty tag means "no tag" to ProcessParam, so going on would fold the ordinary damage
    // modifiers here.
    if (enemyTag.empty()) return;
    ProcessParam(ParamType::Damage, source, damage, nullptr, enemyTag, WeaponType::None, nullptr);
}

void PlayerBoosterEffectsHolder::SetBoosterStacksEnabled(bool enabled,
                                                         const ParamModificatorBoosterData* definition,
                                                         float stacks) {
    for (const auto& held : Effects()) {
        // Definitions are matched by address, not by content, and the search ends at the first
        // match, whether or not that effect modifies a parameter.
        if (&held->Data() != definition) continue;
        if (auto* parameter = dynamic_cast<ParamModificatorBooster*>(held.get())) {
            parameter->SetStacksEnabled(enabled, stacks);
            // Told after the stacks change, so listeners that read the parameter again get the new
            // value.
            InvokeOnParamAffected(parameter->ParameterType());
        }
        return;
    }
}

void PlayerBoosterEffectsHolder::OnAdd(BoosterEffect& effect, float stacks, bool reactivated) {
    BoosterEffectsHolder::OnAdd(effect, stacks, reactivated);
    if (!SilentEvents) _added.Publish(EffectAddedEvent{&effect, stacks, reactivated, GetUnit()});
}

void PlayerBoosterEffectsHolder::OnRemove(BoosterEffect& effect) {
    BoosterEffectsHolder::OnRemove(effect);
    if (!SilentEvents) _removed.Publish(EffectRemovedEvent{&effect, GetUnit()});
}

// Brings the held buff to the stack count of the message, which is a total and not an increase.
// With 2 stacks held, a message of 2 changes nothing and publishes nothing; a message of 3 removes
// the effect and adds it anew with 3, not 5. A held effect that is not stackable is replaced each
// time.
void PlayerBoosterEffectsHolder::OnAdBuffAdded(const AdBuffAddedEvent& e) {
    const auto stacks = static_cast<float>(e.Stacks);
    for (const auto& held : Effects()) {
        if (&held->Data() != e.Booster) continue;
        const auto* stackable = dynamic_cast<const IStackableBooster*>(held.get());
        if (stackable && ApproximatelyEqual(stackable->StackCount(), stacks)) return;
        break;
    }
    Remove(e.Booster);
    AddEffect(e.Booster, this, stacks, EquipType::None);
}

void PlayerBoosterEffectsHolder::OnAdBuffExpired(const AdBuffExpiredEvent& e) {
    Remove(e.Booster);
}

void PlayerBoosterEffectsHolder::Dispose() {
    // Goes first, so no ad-buff message can add or remove effects while the base holder is being
    // disposed.
    _subscriptions.Dispose();
    BoosterEffectsHolder::Dispose();
}

}  // namespace game

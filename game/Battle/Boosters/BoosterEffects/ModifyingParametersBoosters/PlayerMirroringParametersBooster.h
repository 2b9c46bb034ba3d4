#pragma once

#include "engine/scene/Ref.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Data/Booster/ModifyingParameters/PlayerMirroringParametersBoosterData.h"

namespace engine {
class Container;
}

namespace game {

class BaseWeaponCharacteristics;
class IPlayer;

// Gives a summoned ally values taken from the player's parameters, link by link; lives as long as the
// ally holds it.
class PlayerMirroringParametersBooster final
    : public TypedBoosterEffect<PlayerMirroringParametersBoosterData> {
public:
    PlayerMirroringParametersBooster(const PlayerMirroringParametersBoosterData& data,
                                     ILocksResolver& locksResolver, EquipType sourceSlot, Unit* ally,
                                     engine::Container& resolver);

    // Replaces `value` by the linked player value times the link's factor (at least its minimum); false,
    // with the value kept, when the conditions fail or no link answers for the type and weapon (null: the
    // ally's main weapon).
    bool MirrorPlayerParameters(ParamType paramType, float& value, const BaseWeaponCharacteristics* weapon);
    // The first link for the type whose required weapon is unset or `weapon`.
    const LinkToPlayerParameter* FindParameter(ParamType paramType,
                                               const BaseWeaponCharacteristics* weapon) const;

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit*) override {}
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {}
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }

private:
    float LinkedValue(const LinkToPlayerParameter& link, float value);

    engine::Ref<Unit> _ally;
    engine::Container* _resolver;
    IPlayer* _player = nullptr;
};

}  // namespace game

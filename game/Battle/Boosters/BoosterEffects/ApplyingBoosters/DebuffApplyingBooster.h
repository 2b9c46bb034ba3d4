#pragma once

#include <unordered_set>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/DebuffApplyingBoosterData.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Utils/Event.h"

namespace game {

class IEnemy;
class EnemiesContainer;
class IPlayer;

// An aura around its unit: each frame every registered enemy within the range (squared distance on the
// ground plane) gets the effects once, and loses exactly those stacks when it leaves or the aura ends.
// An enemy that dies keeps them and is forgotten.
class DebuffApplyingBooster final : public TypedBoosterEffect<DebuffApplyingBoosterData> {
public:
    // The range is RangeBasedOnPlayerRange times the player's longest base attack distance (1 without
    // weapons); the look is scaled by the range over the player's x scale.
    DebuffApplyingBooster(const DebuffApplyingBoosterData& data, ILocksResolver& locksResolver,
                          IPlayer& player, EnemiesContainer& enemiesContainer, EquipType sourceSlot);
    ~DebuffApplyingBooster() override;

    float RangeSqr() const { return _rangeSqr; }
    // The enemies that carry the effects now, in the order they got them.
    std::size_t DebuffedCount() const { return _enemiesWithDebuffs.size(); }

    int TimeLeft() const override;
    float NormalizedTime() const override;
    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit* unit) override;
    bool Tick(Unit* unit, float deltaTime) override;
    // The enemies of the left scene are gone: they are forgotten without touching them.
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

private:
    struct Debuffed {
        engine::Ref<IEnemy> enemy;
        Event<IEnemy&>::Subscription dead;
    };

    void ShowEffect(Unit& unit);
    void AddDebuff(IEnemy& enemy);
    void RemoveDebuff(std::size_t index);
    void Forget(const IEnemy& enemy);

    EnemiesContainer& _enemiesContainer;
    bool _hasTime;
    float _effectScale = 1;
    float _rangeSqr = 0;
    float _timeLeft = 0;
    std::vector<Debuffed> _enemiesWithDebuffs;
    std::unordered_set<const IEnemy*> _listed;
    engine::Ref<engine::Transform> _effect;
};

}  // namespace game

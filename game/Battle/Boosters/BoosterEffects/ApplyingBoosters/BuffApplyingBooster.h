#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Boosters/BoosterEffects/EnemyProgression/EnemyProgressionBoosterBase.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/BuffApplyingBoosterData.h"

namespace game {

class BoosterEffectsApplier;

// The aura of a buffer enemy: every frame each booster list goes to the units its target rule picks around
// the enemy, within the wave's buffer Radius and with its HpPct as stacks. It ends once the wave has no
// buffer parameters.
class BuffApplyingBooster final : public EnemyProgressionBoosterBase<BuffApplyingBoosterData> {
public:
    BuffApplyingBooster(const BuffApplyingBoosterData& data, Unit* unit, engine::Container& resolver,
                        ILocksResolver& locksResolver);
    ~BuffApplyingBooster() override;

    bool HasTime() const { return EffectData().time > 0; }

    int TimeLeft() const override;
    float NormalizedTime() const override;
    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit* unit) override;
    bool Tick(Unit* unit, float deltaTime) override;
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

private:
    const BufferEnemyProgressionParameters* Buffer() const;

    float _timeLeft = 0;
    BoosterEffectsApplier* _effectsApplier = nullptr;
    engine::Ref<engine::Transform> _effect;
};

}  // namespace game

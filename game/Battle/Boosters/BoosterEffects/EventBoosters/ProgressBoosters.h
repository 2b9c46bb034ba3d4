#pragma once

#include <memory>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Boosters/Data/EventBoosters/EventBoosterData.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

class IExperienceController;

// After every finished wave, whatever its mode, adds its boosters to its unit with StackCount x their
// stacks.
class AfterWavePassedBooster final : public TypedBoosterEffect<AfterWavePassedBoosterData>,
                                     public IStackableBooster {
public:
    AfterWavePassedBooster(engine::ISubscriber<WaveFinishedEvent>& waves,
                           const AfterWavePassedBoosterData& data, ILocksResolver& locksResolver,
                           float stackCount, EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot), _waves(waves), _stackCount(stackCount) {}

    float StackCount() const override { return _stackCount; }
    // Clamped to [0, MaxStackCount] with a ceiling; not clamped at all without one.
    void ChangeStackCount(float delta) override;
    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override { _sub.Dispose(); }
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container&) override { _unit = unit; }

private:
    engine::ISubscriber<WaveFinishedEvent>& _waves;
    float _stackCount;
    Unit* _unit = nullptr;
    engine::Subscription _sub;
};

// Each activation and each later add grants one level: the experience left to the next level, 0.1 s
// after the previous grant of this booster has finished, each grant taking 0.2 s, so grants asked for
// together come one after another.
class LevelUpBooster final : public TypedBoosterEffect<LevelUpBoosterData> {
public:
    LevelUpBooster(const LevelUpBoosterData& data, IExperienceController& experience,
                   ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None), _experience(experience) {}
    ~LevelUpBooster() override;

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit*) override {}
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }

private:
    // What the grants in flight share; they may outlive the booster (the unit and service do not).
    struct State {
        int inProgress = 0;
    };

    IExperienceController& _experience;
    std::shared_ptr<State> _state = std::make_shared<State>();
    bool _active = false;
};

}  // namespace game

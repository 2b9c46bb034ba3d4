#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/math/Math.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Boosters/BoosterEffects/EnemyProgression/EnemyProgressionBoosterBase.h"
#include "game/Battle/Boosters/Data/Spawning/SpawnBoosterData.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace engine {
class Container;
}

namespace game {

class ChapterPassModule;

// Spawns its enemies and objects around its unit once, then leaves at the holder's next tick. An enemy
// without a free spawn point in range is skipped.
class SpawnBooster final : public TypedBoosterEffect<SpawnBoosterData> {
public:
    SpawnBooster(const SpawnBoosterData& data, engine::Container& resolver, ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None), _resolver(&resolver) {}

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    // Throws ArgumentOutOfRangeException for a spawn mode outside the two.
    void Activate(Unit* unit) override;
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {}
    bool Tick(Unit*, float) override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override {
        _resolver = &resolver;
        BoosterEffect::OnScopeChanged(unit, resolver);
    }

private:
    // A point of the unit disc scaled by `radius` around `centre` on the ground, moved to the nearest
    // navigation node when there is a graph.
    engine::Vector3 RandomGroundPoint(const engine::Vector3& centre, float radius) const;

    engine::Container* _resolver;
};

// On a summoned ally: on each ring request of its owner, a ring of damage areas laid one by one,
// DelayBetweenSpawns apart, sized by the chapter's tier. Running rings end when it stops or its owner
// is destroyed.
class MultiSpawnDamageAreaBooster final : public TypedBoosterEffect<MultiSpawnDamageAreaBoosterData> {
public:
    MultiSpawnDamageAreaBooster(const MultiSpawnDamageAreaBoosterData& data, ILocksResolver& locksResolver,
                                engine::ISubscriber<MultiSpawnDamageAreaEvent>* subscriber,
                                ChapterPassModule* chapters, EquipType sourceSlot);
    ~MultiSpawnDamageAreaBooster() override;

    // The area positions of a ring, first to last.
    static std::vector<engine::Vector3> RingPositions(const engine::Vector3& center,
                                                      const engine::Vector3& startPosition, bool clockwise,
                                                      std::uint32_t count);

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit* unit) override;
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

private:
    void OnEvent(const MultiSpawnDamageAreaEvent& e);
    engine::Task<void> SpawnSequence(engine::CancellationToken token, engine::Vector3 center,
                                     engine::Vector3 startPosition, bool clockwise);
    // Throws KeyNotFoundException when the tier has no size.
    void SpawnArea(const engine::Vector3& position);

    engine::ISubscriber<MultiSpawnDamageAreaEvent>* _subscriber;
    engine::Subscription _subscription;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    engine::Ref<Unit> _owner;
    PartTier _currentTier{};
};

// On an enemy: a toxic area at its feet on every add, sized by the wave's progression entry; the area
// lives its own lifetime, the booster leaves at the holder's next tick.
class EnemyDamageAreaHubBooster final : public EnemyProgressionBoosterBase<EnemyDamageAreaHubBoosterData> {
public:
    EnemyDamageAreaHubBooster(const EnemyDamageAreaHubBoosterData& data, Unit* unit,
                              engine::Container& resolver, ILocksResolver& locksResolver)
        : EnemyProgressionBoosterBase(data, unit, resolver, locksResolver) {}

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override {
        if (CanApply()) Reactivate(unit, false);
    }
    // Throws ArgumentOutOfRangeException("parameters") when the wave has no toxic parameters.
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit*) override {}
    bool Tick(Unit*, float) override { return false; }
};

}  // namespace game

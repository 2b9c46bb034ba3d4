#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Enemies/AI/Pets/SelectRandomTargetInRangeMovementAiState.h"
#include "game/Battle/Enemies/AI/Pets/SummonedAllyEvents.h"
#include "game/Battle/Enemies/AI/StatesData/OctopusPetMovementAIStateData.h"
#include "game/Utils/Event.h"

namespace game {

class OctopusUltimateWeaponHelper;
class PlayerBase;
class PlayerSummonedAlliesController;

// A pet that stands at a point around the player: while it is current the player's damage is buffed
// and the player's allies wear its buff effect; once there it turns to its target and every skill
// cooldown (the first after two thirds of one) fires its ultimate's waves, some of which heal the
// player. Throws InvalidOperationException naming the pet when it has no ultimate helper.
class OctopusPetMovementAIState final
    : public SelectRandomTargetInRangeMovementAiState<OctopusPetMovementAIStateData>,
      public engine::IDisposable {
public:
    OctopusPetMovementAIState(Enemy& e, const OctopusPetMovementAIStateData& data,
                              game::EnemiesContainer& enemiesContainer,
                              engine::ISubscriber<TemporaryAllySpawnEvent>& allySpawns,
                              PlayerSummonedAlliesController* allies);
    ~OctopusPetMovementAIState() override;

    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    void OnExit(FSMEntity* nextState) override;
    bool CanEnterMoveState() override { return true; }
    void Dispose() override;

    float UltDelay() const { return _ultDelay; }
    bool IsUsingUltimate() const { return _isUsingUltimate; }
    float BuffStacks() const { return _buffStacks; }
    // The allies wearing the buff now.
    std::size_t BuffedAllies() const { return _vfxEffects.size(); }
    const engine::Vector3& Destination() const { return _destination; }

protected:
    bool IsPriorityEnemy(const Unit& unit) const override { return IsBossOrElite(unit); }

private:
    struct BuffedAlly {
        engine::Ref<Enemy> Ally;
        engine::Ref<engine::SceneObject> Effect;
        Event<IEnemy&>::Subscription Death;
    };

    void Buff(Enemy& ally);
    void OnAllyDead(Enemy& ally);
    std::vector<BuffedAlly>::iterator FindBuffed(const Enemy& ally);
    void ReleaseEffect(BuffedAlly& buffed);
    void WalkAroundPlayer();
    void TurnToward(const engine::Vector3& point);
    void OnWaveFired(const UltWeaponCharacteristicsData& wave);
    engine::Task<void> UseUltimate(engine::CancellationToken token);
    engine::Task<void> HealLater(float seconds, engine::CancellationToken token);

    engine::ISubscriber<TemporaryAllySpawnEvent>& _allySpawnSubscriber;
    // Ends the ultimate and the delayed heals with this state, which a pooled pet's next life replaces
    // while its object lives on.
    std::unique_ptr<engine::CancellationTokenSource> _cancellation;
    engine::CancellationToken _token;
    PlayerBase* _player;
    // In the order the allies were buffed, so that their effects go back in that order.
    std::vector<BuffedAlly> _vfxEffects;
    PlayerSummonedAlliesController* _playerSummonedAlliesController;
    OctopusUltimateWeaponHelper* _octopusUltimateWeaponHelper = nullptr;
    float _ultCooldown = 0;
    float _ultDelay = 0;
    bool _isUsingUltimate = false;
    std::unique_ptr<engine::Subscription> _sub;
    float _buffStacks = 0;
    Event<const UltWeaponCharacteristicsData&>::Subscription _waveSubscription;
    engine::Vector3 _destination{0, 0, 0};
};

}  // namespace game

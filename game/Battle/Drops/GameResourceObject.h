#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Drops/DropItem.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

class IBattleResourceController;
class IExperienceController;
class IdleLevelDataHolder;
class ISoundPlayer;
class LazyPlayer;
class ObjectPool;
class PlayerPickUpHelper;
class ResourceScalingModule;
struct ForceCollectResourceEvent;
struct NewWaveEvent;
struct WaveFinishedEvent;

// A dropped coin, experience or other resource (pooled). Experience is granted when it drops; other
// amounts are credited by a tap heap, by a forced collection on arrival, or at the wave end, and each
// amount exactly once: an object already credited (tapped, or lying there when the wave ended) credits
// nothing when it arrives.
class GameResourceObject : public DropItem, public engine::Injectable<GameResourceObject> {
public:
    static constexpr std::string_view TypeName = "GameResourceObject";

    void Inject(LazyPlayer& player, ObjectPool& objectPool, ISoundPlayer& audioPlayer,
                IExperienceController& experienceController,
                IBattleResourceController& battleResourceController, PlayerPickUpHelper& pickUpHelper,
                ResourceScalingModule& resourceScalingModule, IdleLevelDataHolder& idleLevelDataHolder,
                engine::ISubscriber<ForceCollectResourceEvent>& forceMoveSubscriber,
                engine::ISubscriber<WaveFinishedEvent>& waveFinishedSubscriber,
                engine::ISubscriber<NewWaveEvent>& newWaveSubscriber);
    void InjectFrom(engine::Container& c) override { engine::detail::InjectMethod(*this, c); }

    bool UsePool() const override { return true; }
    // Experience is granted at once; any other amount is truncated and registered as lying uncollected.
    void SetCount(float newCount);
    float UnscaledCount() const { return static_cast<float>(count); }
    float ScaledCount() const;
    const GameResourceBase* GameRes() const { return resource.Get(); }
    std::int32_t Count() const { return count; }
    bool GiveExp() const { return giveExp; }
    void EnableMovement() { IsMoving = true; }
    // The amount was credited elsewhere (the tap heap): arriving credits nothing more.
    void MarkCredited() { _credited = true; }
    bool IsCredited() const { return _credited; }

    bool IsMoving = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // One frame of the resting and moving logic, `deltaTime` seconds long (after the flight).
    void Step(float deltaTime);

    template <class V>
    void Visit(V& v) {
        v("lifeTime", lifeTime);
        v("hpHeal", hpHeal);
        v("count", count);
        v("moveSpeed", moveSpeed);
        v("pickUpSoundName", pickUpSoundName);
        v("resource", resource);
        v("giveExp", giveExp);
        v("pickupDelay", pickupDelay);
        v("_movesByDefault", _movesByDefault);
    }

    float lifeTime = 10;
    std::uint32_t hpHeal = 0;
    std::int32_t count = 0;
    float moveSpeed = 10;
    std::string pickUpSoundName;
    DefinitionRef<GameResourceBase> resource;
    bool giveExp = true;
    float pickupDelay = 0;
    bool _movesByDefault = false;

private:
    void Collect();
    void Release();

    LazyPlayer* _player = nullptr;
    ObjectPool* _objectPool = nullptr;
    ISoundPlayer* _audioPlayer = nullptr;
    IExperienceController* _experienceController = nullptr;
    IBattleResourceController* _battleResourceController = nullptr;
    PlayerPickUpHelper* _pickUpHelper = nullptr;
    ResourceScalingModule* _resourceScalingModule = nullptr;
    IdleLevelDataHolder* _idleLevelDataHolder = nullptr;
    engine::ISubscriber<ForceCollectResourceEvent>* _forceMoveSubscriber = nullptr;
    engine::ISubscriber<WaveFinishedEvent>* _waveFinishedSubscriber = nullptr;
    engine::ISubscriber<NewWaveEvent>* _newWaveSubscriber = nullptr;
    bool _injected = false;
    std::optional<engine::Subscription> _forceMoveSub;
    std::optional<engine::Subscription> _waveFinishedSub;
    std::optional<engine::Subscription> _newWaveSub;
    float _currentLifeTime = 0;
    bool _forceMove = false;
    bool _credited = false;
};

}  // namespace game

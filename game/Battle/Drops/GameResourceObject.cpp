/*
 * Drives a drop after its flight: it waits out a delay, is pulled in near the player or by force,
 * and ends in Collect or, when its time runs out, in Release. Update feeds Step once a frame, and
 * Step picks between those two endings. The message handlers made in Start steer this through
 * IsMoving, _forceMove and _credited, which OnEnable resets for each new use. Services must be
 * injected before SetCount, or the amount is neither granted nor registered.
 */
#include "game/Battle/Drops/GameResourceObject.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Drops/PlayerPickUpHelper.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void GameResourceObject::Inject(LazyPlayer& player, ObjectPool& objectPool, ISoundPlayer& audioPlayer,
                                IExperienceController& experienceController,
                                IBattleResourceController& battleResourceController,
                                PlayerPickUpHelper& pickUpHelper,
                                ResourceScalingModule& resourceScalingModule,
                                IdleLevelDataHolder& idleLevelDataHolder,
                                engine::ISubscriber<ForceCollectResourceEvent>& forceMoveSubscriber,
                                engine::ISubscriber<WaveFinishedEvent>& waveFinishedSubscriber,
                                engine::ISubscriber<NewWaveEvent>& newWaveSubscriber) {
    // A pooled object is injected again each time it is taken: the first services stay.
    if (_injected) return;
    // The services are held as bare pointers and not owned, so they must outlive this object,
    // including its time in the pool.
    _injected = true;
    _player = &player;
    _objectPool = &objectPool;
    _audioPlayer = &audioPlayer;
    _experienceController = &experienceController;
    _battleResourceController = &battleResourceController;
    _pickUpHelper = &pickUpHelper;
    _resourceScalingModule = &resourceScalingModule;
    _idleLevelDataHolder = &idleLevelDataHolder;
    _forceMoveSubscriber = &forceMoveSubscriber;
    _waveFinishedSubscriber = &waveFinishedSubscriber;
    _newWaveSubscriber = &newWaveSubscriber;
}

void GameResourceObject::SetCount(float newCount) {
    if (giveExp) {
        if (_experienceController && _player)
            _experienceController->AddExp(newCount, _player->Value().Parameters());
        return;
    }
    // The cast drops the fraction, so 2.9 registers as 2, the same whole number that Collect may
    // later add.
    count = static_cast<std::int32_t>(newCount);
    if (_battleResourceController && resource)
        _battleResourceController->AddUncollectedDrop(*resource, count);
}

float GameResourceObject::ScaledCount() const {
    // Scaling works on a local value, so count keeps the unscaled amount that Collect credits.
    double scaled = count;
    if (_resourceScalingModule) _resourceScalingModule->ApplyScaling(resource.Get(), scaled, false);
    return static_cast<float>(scaled);
}

// Clears what the previous use left behind; a stale _credited would make the next drop pay nothing
// on arrival.
void GameResourceObject::OnEnable() {
    IsMoving = _movesByDefault;
    GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(engine::Random::Range(0, 180)), 0.0f});
    _currentLifeTime = 0;
    _forceMove = false;
    _credited = false;
}

// Release leaves these subscriptions in place. Flags that a message sets on a resting pooled
// object are wiped by the next OnEnable.
void GameResourceObject::Start() {
    if (_forceMoveSubscriber) {
        _forceMoveSub.emplace(_forceMoveSubscriber->Subscribe([this](const ForceCollectResourceEvent& e) {
            // This flag lifts the radius and lifetime limits, but travel still depends on
            // IsMoving.
            _forceMove = true;
            if (e.ForceAllObjectsToMove) IsMoving = true;
        }));
    }
    // The wave end has just credited every amount still lying uncollected (before either message).
    if (_waveFinishedSubscriber) {
        // _forceMove is not set here, so the drop still moves only once it is within the pick-up
        // radius.
        _waveFinishedSub.emplace(_waveFinishedSubscriber->Subscribe([this](const WaveFinishedEvent&) {
            IsMoving = true;
            _credited = true;
        }));
    }
    if (_newWaveSubscriber) {
        _newWaveSub.emplace(_newWaveSubscriber->Subscribe([this](const NewWaveEvent& e) {
            if (!e.IsFirstWave) _credited = true;
        }));
    }
}

void GameResourceObject::OnDestroy() {
    // The handlers capture this, so they must not outlive the object.
    _forceMoveSub.reset();
    _waveFinishedSub.reset();
    _newWaveSub.reset();
}

void GameResourceObject::Update() {
    // The base update comes first, so a flight that ends in it gets its first Step in the same
    // frame.
    DropItem::Update();
    if (isDropping) return;
    Step(static_cast<float>(engine::Time::DeltaTime()));
}

void GameResourceObject::Step(float deltaTime) {
    if (isDropping || !_pickUpHelper || !_player) return;
    _currentLifeTime += deltaTime;
    // The delay counts toward lifeTime, but a drop cannot expire before the delay is over.
    if (pickupDelay > _currentLifeTime) return;
    float radius = 0;
    float distance = 0;
    // The distance is taken before this frame's move.
    _pickUpHelper->IsObjectInPickUpRadius(GetTransform().Position(), radius, distance);
    // The comparison is made here instead of using the helper's result, because a forced drop must
    // pass at any distance.
    if (distance <= radius || _forceMove) {
        // Pull grows from 0 at the edge to 1 at the player: radius 4 and distance 1 give 0.75, so
        // a moveSpeed of 10 becomes 17.5 units a second. The radius test also prevents a division
        // by zero.
        const float pull = _forceMove || radius <= 0 ? 1.0f : 1.0f - distance / radius;
        if (IsMoving) {
            engine::Transform& transform = GetTransform();
            const engine::Vector3 position = transform.Position();
            const engine::Vector3 target = _player->Value().Transform().Position();
            const engine::Vector3 towards = target - position;
            const float length = glm::length(towards);
            const float step = (pull + 1.0f) * moveSpeed * deltaTime;
            // Landing exactly on the target when the step would reach it avoids overshooting, and
            // a zero length never gets to the division.
            transform.SetPosition(length <= step || length <= 0.0f ? target
                                                                   : position + towards / length * step);
        }
        // Experience was already granted in SetCount, so it is collected without having to arrive.
        // Other drops need a distance of 0.2 or less, so one that lands on the player in this step
        // is collected in a later one.
        if (distance <= 0.2f || giveExp) {
            Collect();
            // Collect has already released the object; going on could release it a second time if
            // its lifetime is also over.
            return;
        }
    }
    if (_currentLifeTime > lifeTime && !_forceMove) {
        IsMoving = false;
        Release();
    }
}

void GameResourceObject::Collect() {
    IPlayer& player = _player->Value();
    if (hpHeal > 0) {
        // Healing does not depend on _credited, and is skipped when the player is not a Unit or
        // has no Health.
        if (auto* unit = dynamic_cast<Unit*>(&player); unit && unit->Health())
            unit->Health()->SetHeal(static_cast<float>(hpHeal), false);
    }
    if (!pickUpSoundName.empty() && _audioPlayer) _audioPlayer->PlaySound(pickUpSoundName, &GetTransform());
    // An unforced arrival credits nothing and leaves the amount registered as uncollected by
    // SetCount.
    if (_forceMove && !giveExp && !_credited && resource && _battleResourceController) {
        _credited = true;
        const std::string_view mode =
            _idleLevelDataHolder ? engine::EnumName(_idleLevelDataHolder->Mode) : std::string_view();
        _battleResourceController->Add(*resource, static_cast<float>(count), mode, true, false);
        _battleResourceController->OnDropCollected(*resource, static_cast<float>(count));
    }
    IsMoving = false;
    Release();
}

void GameResourceObject::Release() {
    if (_objectPool) {
        // Back in the form the drop spawner takes it (the component form of Get): one released as a
        // scene object would never be handed out again, and each drop would make a new copy.
        _objectPool->Release(static_cast<engine::Component*>(this));
    } else {
        engine::Destroy(GetObject());
    }
}

}  // namespace game

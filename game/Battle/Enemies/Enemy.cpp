/*
 * Carries one enemy body through one or more lives. Initialize sets a life up, Update runs its
 * state machine and effects, GetDamage takes the hits, and Die shuts it down and starts the
 * sinking that destroys the body or gives it back to the pool. Inject has to come first, because
 * initialisation resolves from the container it stores. Holder, parameters and health are reused
 * between lives where they still fit, so whatever a life changes must be put back in Initialize.
 * Work that spans frames runs in coroutines; the spawn wait and the sinking carry the life number
 * they started with and stop once it has changed.
 */
#include "game/Battle/Enemies/Enemy.h"

#include "game/Battle/Units/SpawnPoint.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/animation/AnimationSystem.h"
#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/math/Quaternions.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/random/Random.h"
#include "engine/render/Shader.h"
#include "game/Battle/Enemies/AI/States/AttackAiState.h"
#include "game/Battle/Enemies/AllyBoosterEffectsHolder.h"
#include "game/Battle/Enemies/AllyParameters.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Player/HealthFactory.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/IUnitAnimator.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Battle/Units/UnitEffectPlayer.h"
#include "game/Battle/Units/UnitSoundPlayer.h"
#include "game/Battle/Units/WorldBossHealth.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/FSM/Runtime/Core/FSM.h"
#include "game/Core/FSM/Runtime/Core/FSMFactory.h"
#include "game/Data/BattleGlobals.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/WeaponBallisticImpulseSettings.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

// Looked up by name once for the whole class, so that the flash sets its value by id each frame.
int Enemy::_flash = engine::Shader::PropertyToID("FlashHardness");

Enemy::Enemy() = default;
// Defined here rather than inline because destroying a unique_ptr member needs the complete type
// of what it owns.
Enemy::~Enemy() = default;

void Enemy::Awake() {
    if (!_renderer) return;
    if (IUnitAnimator* animator = UnitAnimator()) animator->InjectPropertyBlock(propertyBlock);
}

void Enemy::OnEnable() {
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    // A body can be switched off in the middle of a flash, so the value starts at zero whenever
    // the object is enabled.
    propertyBlock.SetFloat(_flash, 0);
    renderer->SetPropertyBlock(propertyBlock);
    renderer->SetShadowCasting(engine::ShadowCastingMode::Off);
}

void Enemy::ApplyPropertyBlock() {
    if (engine::Renderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(propertyBlock);
}

// Raises the flash value evenly from zero to _hitFlashIntacity over _hitFlashTime, then drops it
// back to zero. With a time of 0.2 and an intensity of 1, it stands at 0.5 after 0.1 seconds. A
// time of zero runs the loop for a single frame, and the test in the expression avoids dividing by
// it.
engine::Task<void> Enemy::Flash(engine::CancellationToken token) {
    if (!_renderer) co_return;
    for (float t = 0; t <= _hitFlashTime; t += static_cast<float>(engine::Time::DeltaTime())) {
        propertyBlock.SetFloat(_flash, _hitFlashTime > 0 ? t * _hitFlashIntacity / _hitFlashTime : 0);
        ApplyPropertyBlock();
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running) co_return;
    }
    propertyBlock.SetFloat(_flash, 0);
    ApplyPropertyBlock();
}

// Die calls this once per life. The flag is cleared when Sink finishes or when Initialize brings
// the body back sooner, so the exception means that a second sinking was asked for within one
// life.
void Enemy::Burn() {
    if (_burning) throw engine::InvalidOperationException("Already burning");
    _burning = true;
    EnsureBurnSource();
    // The life number is passed by value, so the sinking keeps the number of the life that died
    // while _life moves on.
    Sink(_burnCts->Token(), _life).Forget();
}

void Enemy::EnsureBurnSource() {
    // A source nothing cancelled is kept: a sinking that an earlier life started may still wait on it, and
    // ends by itself when it sees that its life is over.
    if (_burnCts && !_burnCts->IsCancellationRequested()) return;
    // Linked to the destroy token, so that destroying the body also ends a sinking that still
    // waits on this source.
    _burnCts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()}));
}

// Waits, lowers the body by one unit per second for _burnTime seconds, then disposes of it. A
// _burnTime of 2 sinks it by about 2 units. After each wait both the token and the life are
// checked, because the enemy may have been destroyed or initialised again in between.
engine::Task<void> Enemy::Sink(engine::CancellationToken token, std::uint32_t life) {
    if (engine::Renderer* renderer = _renderer.Get())
        renderer->SetShadowCasting(engine::ShadowCastingMode::Off);
    // A negative _burnDelayOnDeath means that none is set and _burnDelay applies; zero is a real
    // value and starts the sinking without delay. With -1 and a _burnDelay of 3 the body lies for
    // 3 seconds.
    const float delay = _burnDelayOnDeath >= 0 ? _burnDelayOnDeath : _burnDelay;
    const bool waited =
        co_await engine::Delay(delay, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    // Brought back meanwhile: the body of the new life stays.
    if (!waited || life != _life) co_return;
    for (float t = 0; t < _burnTime;) {
        const auto deltaTime = static_cast<float>(engine::Time::DeltaTime());
        engine::Transform& transform = Transform();
        transform.SetPosition(transform.Position() - engine::Vector3(0, deltaTime, 0));
        t += deltaTime;
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running || life != _life) co_return;
    }
    // Cleared before the body is handed on, since Burn throws while it is set.
    _burning = false;
    // Bosses and bodies with disablePooling are destroyed, and others return to their pool. A body
    // that was injected without a pool stays in the scene.
    if (tag == EnemyTag::Boss || disablePooling) {
        engine::Destroy(GetObject());
    } else if (ObjectPool* pool = _pool.Get()) {
        pool->Release(this);
    }
}

// Stores addresses only and owns none of these objects, so they have to outlive their use by the
// enemy. The pool is the one argument that may be null.
void Enemy::Inject(engine::Container& resolver, const engine::EventFactory& eventFactory,
                   engine::IPublisher<DamageReceiveEvent>& damageReceived,
                   engine::IPublisher<EnemyKilledEvent>& killed,
                   engine::IPublisher<ForceCollectResourceEvent>& collectResources,
                   IDefinitionsProvider& definitions, ObjectPool* pool) {
    _resolver = &resolver;
    _eventFactory = &eventFactory;
    _damageReceived = &damageReceived;
    _killedPublisher = &killed;
    _collectResourcePublisher = &collectResources;
    _definitions = &definitions;
    _pool = pool;
}

// The faction picks the kind of holder. Initialize tests for the same kind when it decides whether
// to keep the old holder, so a further kind needs a change in both places.
std::unique_ptr<EnemyBoosterEffectsHolder> Enemy::CreateBoosterEffectsHolder() {
    if (faction == game::Faction::Allies)
        return std::make_unique<AllyBoosterEffectsHolder>(*this, *_resolver, *_eventFactory);
    return std::make_unique<EnemyBoosterEffectsHolder>(*this, *_resolver, *_eventFactory);
}

// Returns null when the enemy has no container or the container has no player. Initialize then
// falls back to plain UnitParameters, even for an ally.
IParamsModifier* Enemy::PlayerModifier() {
    IPlayer* player = _resolver ? _resolver->TryResolve<IPlayer>() : nullptr;
    return player ? &player->ParamsModifier() : nullptr;
}

// The life is set up first because that step clears UpgradeConfig and creates the holder that
// AddEffect needs. For a unit that is already alive the inner call returns at once, yet the new
// config, effects and spawn point are still applied to the running life.
void Enemy::Initialize(SpawnPoint* point, std::span<const BoosterEffectInfo> effects,
                       const EnemyBoosterData& upgradeConfig) {
    Initialize();
    UpgradeConfig = upgradeConfig;
    for (const BoosterEffectInfo& info : effects) {
        if (info.Booster) AddEffect(info.Booster, info.StackCount, info.EquipType);
    }
    // The point counts the unit until it dies; a live unit placed again is counted once, on its new point.
    SpawnPoint* previous = _parentPoint.Get();
    if (previous && previous != point) previous->RemoveEnemy(*this);
    if (point && previous != point) point->AddEnemy(*this);
    _parentPoint = point;
}

// Starts a life, the first or a later one, and does nothing while the current one lasts. The order
// matters: the weapon data and the holder feed the parameters, the parameters give the maximum
// health, and the start boosters need all of these in place.
void Enemy::Initialize() {
    if (_holder && !_isDead) return;
    if (!_resolver)
        throw engine::InvalidOperationException("The enemy " + Name() + " is initialised before injection");
    if (_isDead) {
        // A pooled enemy's next life: what its death switched off comes back.
        SetCollidersEnabled(true);
        // Die has already stopped the old machine. CreateMachine below builds a new one, or leaves
        // the enemy without any if aiData is empty.
        _ai.reset();
        // The body comes back whole.
        for (const auto& shown : goToShow) {
            if (engine::SceneObject* object = shown.Get()) object->SetActive(false);
        }
        for (const auto& hidden : goToHide) {
            if (engine::SceneObject* object = hidden.Get()) object->SetActive(true);
        }
        if (EnemyAnimator* animator = Animator()) animator->ClearDeath();
        // Brought back before its body went: it stops sinking (the sinking sees the new life and ends).
        _burning = false;
        _isDead = false;
        _isKilledByRevive = false;
        _isDodging = false;
        // A new life holds no effect yet.
        _isAffectedByStateBooster = false;
        _currentKnockBackTime = 0;
        moveModifier = 1;
        // No frame has the number -1, so the first target query of this life searches afresh
        // instead of returning the target cached in the last one.
        _lastFrameChecked = -1;
        _attackTargetInAttackDistance = nullptr;
    } else {
        // Sized at the first life, so that deaths fill kept storage.
        GetObject().GetComponentsInChildren(_colliders, true);
    }
    // Has to change before FinishSpawn is started below, so that waits left over from the previous
    // life no longer match while the new one does.
    ++_life;
    // Made once per body and kept until something cancels it, so that deaths make none.
    EnsureBurnSource();
    // A pooled enemy dodges at the same steps on every life.
    _currentDodgeDiff = 1;
    // A life without a stage row drops no reward of the previous one.
    UpgradeConfig = EnemyBoosterData{};
    characteristics.dropSettings.Link(*_definitions, Name(), "_enemyData.dropSettings");
    for (EnemyCharacteristics::StartBooster& start : characteristics.fromStartBoosters)
        start.booster.Link(*_definitions, Name(), "_enemyData.fromStartBoosters");
    if (EnemyAnimator* animator = Animator()) animator->LinkOverrideConfig(*_definitions);
    // An id that the definitions do not hold raises no error here: _weapon keeps its value, and
    // InitializeWeapon does nothing while that is null.
    if (!mainWeaponId.empty()) {
        BaseWeaponCharacteristics* found = nullptr;
        if (_definitions->TryGet(mainWeaponId, found)) _weapon = found;
    }
    // A pooled enemy's next life resets the holder, parameters and health of the last one in place, as
    // new ones would start, where they are of the kind this life needs; otherwise they are made anew.
    const bool allies = faction == game::Faction::Allies;
    // The holder is kept only if it belongs to the current container and is of the kind the
    // faction asks for. A body reused under another container, or one that has changed sides, gets
    // a new holder.
    const bool keepHolder = _holder && &_holder->Container() == _resolver &&
                            (dynamic_cast<AllyBoosterEffectsHolder*>(_holder.get()) != nullptr) == allies;
    if (keepHolder) {
        _holder->Restart();
    } else {
        _holder = CreateBoosterEffectsHolder();
    }
    _holder->ResetOwner(this, *_resolver);
    IParamsModifier* playerModifier = allies ? PlayerModifier() : nullptr;
    const UnitParameters* kept = _parameters.get();
    // Parameters are built on a particular holder, so they can stay only if the holder stays. The
    // exact type test turns AllyParameters away, because those are tied to a player's modifier and
    // are made anew for each life.
    const bool keepParameters =
        keepHolder && !playerModifier && kept && typeid(*kept) == typeid(UnitParameters);
    if (keepParameters) {
        _parameters->Reset(_weapon);
    } else if (playerModifier) {
        _parameters = std::make_unique<AllyParameters>(characteristics, _weapon, *_holder, *playerModifier);
    } else {
        _parameters = std::make_unique<UnitParameters>(characteristics, _weapon, *_holder);
    }
    const game::Health* health = Health();
    // The exact types are compared, so a body whose tag changed to or from WorldBoss since its
    // last life gets a new health object of the right kind.
    const std::type_info& healthKind =
        tag == EnemyTag::WorldBoss ? typeid(WorldBossHealth) : typeid(game::Health);
    const bool keepHealth = keepParameters && health && typeid(*health) == healthKind;
    if (keepHealth) ResetHealth(_parameters->MaxHealth());
    // Undoes what Die did to the agent. Avoidance goes back to its configured value, not simply to
    // on.
    if (engine::NavigationAgent* mover = Mover()) {
        mover->SetCanMove(true);
        mover->SetLocalAvoidance(_localAvoidanceEnabled);
    }
    if (EnemyAnimator* animator = Animator()) animator->SetBaseSpeed(characteristics.moveSpeed);
    InitializeWeapon();
    CreateMachine();
    if (!keepHealth) {
        SetupHealth(HealthFactory::CreateHealth(*this, _parameters->MaxHealth(), UnitAnimator(),
                                                GetComponent<UnitSoundPlayer>(), EffectPlayer(), *_resolver));
    }
    if (UnitEffectPlayer* effects = EffectPlayer()) effects->Enable();
    // AddEffect turns away a unit that has no holder or is not alive, so the start boosters wait
    // until both holder and health are ready.
    AddStartBoosters();
    // One source per body, ended only with it: the wait of a life that ended sooner sees a later life
    // (or the death) when it wakes, and announces nothing.
    if (!_spawnCts || _spawnCts->IsCancellationRequested()) {
        _spawnCts = std::make_unique<engine::CancellationTokenSource>(
            engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()}));
    }
    FinishSpawn(_spawnCts->Token(), _life).Forget();
}

// Optionally waits a frame to stand on the spawn point, then waits _burnDelay and raises OnSpawn.
// Each time it wakes it gives up if the body was destroyed, the life has changed or the enemy has
// died, so a unit killed early is never announced by that life.
engine::Task<void> Enemy::FinishSpawn(engine::CancellationToken token, std::uint32_t life) {
    if (_waitOneFrameBeforeInitialise) {
        // This frame also gives Initialize with a spawn point time to store it: _parentPoint is
        // assigned only after the inner Initialize, which starts this coroutine, has returned.
        const bool next = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!next || life != _life || _isDead) co_return;
        if (SpawnPoint* point = _parentPoint.Get()) {
            // Through the agent, so that it does not walk on along a path planned from where it stood.
            if (engine::NavigationAgent* mover = Mover()) {
                mover->Teleport(point->GetTransform().Position(), true);
            } else {
                Transform().SetPosition(point->GetTransform().Position());
            }
        } else {
            engine::Log::Error("The enemy " + Name() +
                               " waits a frame to stand on its spawn point but has none");
        }
    }
    const bool waited =
        co_await engine::Delay(_burnDelay, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    if (!waited || life != _life || _isDead) co_return;
    OnSpawn.Invoke(*this);
}

// Adds one stack of each open start booster under EquipType::None, so that they are tied to no
// weapon slot and a weapon change leaves that slot alone.
void Enemy::AddStartBoosters() {
    auto* locks = _resolver->TryResolve<ILocksResolver>();
    for (const EnemyCharacteristics::StartBooster& start : characteristics.fromStartBoosters) {
        if (!start.booster) continue;
        // A booster without a lock is always open.
        if (start.lock && !(locks && locks->IsUnlocked(start.lock.get()))) continue;
        AddEffect(start.booster.Get(), 1, EquipType::None);
    }
}

// An empty aiData is allowed and means an enemy without a state machine. Once a graph is named, a
// missing graph or factory throws, so that the mistake shows at spawn and not as an enemy that
// stands idle.
void Enemy::CreateMachine() {
    if (aiData.empty()) return;
    FSMDataObject* graph = nullptr;
    if (!_definitions || !_definitions->TryGet(aiData, graph)) {
        throw engine::InvalidOperationException("The enemy " + Name() + " names the state graph " + aiData +
                                                ", which the definitions do not hold");
    }
    auto* factory = _resolver->TryResolve<FSMFactory<Enemy>>();
    if (!factory)
        throw engine::InvalidOperationException("The enemy " + Name() +
                                                " is initialised outside a battle scope");
    _ai = factory->Create(*this, *graph);
}

bool Enemy::IsInAttackState() const {
    return _ai && _ai->CurrentState() && dynamic_cast<const AttackAiState*>(_ai->CurrentState());
}

// Bosses appear as a damage source under their own name, while other enemies share the name of
// their tag.
std::string Enemy::WeaponSourceName() const {
    return tag == EnemyTag::Boss ? Name() : std::string(engine::EnumName(tag));
}

// Needs the weapon component, its characteristics and the parameters together. If one is missing
// the call does nothing, so an enemy without a weapon is valid.
void Enemy::InitializeWeapon() {
    Weapon* weapon = MainWeapon();
    if (!weapon || !_weapon || !_parameters) return;
    weapon->Initialize(*_parameters, _weapon, this, UnitAnimator(), AudioPlayer(), WeaponSourceName(),
                       BoosterEffectsApplier(), Pool(), EquipType::MainWeapon);
}

// Changes the weapon during a life. The new characteristics go into _weapon and the parameters
// first, because InitializeWeapon reads both. Without characteristics, or before the first
// Initialize, nothing happens at all, and the animator controller stays as it is too.
void Enemy::SetupMainWeapon(const BaseWeaponCharacteristics* w, std::string_view animatorOverrideController) {
    if (!w || !_parameters) return;
    if (EnemyAnimator* animator = Animator(); animator && !animatorOverrideController.empty()) {
        auto* animation = _resolver ? _resolver->TryResolve<engine::AnimationSystem>() : nullptr;
        if (animation)
            animator->SetOverrideController(animation->Assets().LoadController(animatorOverrideController));
    }
    _weapon = w;
    _parameters->UpdateMainWeapon(w);
    // The weapon component is found by its slot, so the same component is disposed here and
    // initialised again on the next line. The reverse order would tear down the fresh setup.
    if (Weapon* weapon = MainWeapon()) weapon->Dispose();
    InitializeWeapon();
    AddPermanentBoostersFromWeapon(EquipType::MainWeapon, w);
}

// Clears the slot before it adds the new weapon's boosters, so that those of the former weapon do
// not stay beside them. A null part only clears the slot.
void Enemy::AddPermanentBoostersFromWeapon(EquipType slot, const BaseWeaponCharacteristics* part) {
    if (!EquipTypeExtensions::IsWeapon(slot) || !_holder) return;
    _holder->Remove(slot);
    if (!part) return;
    for (const EffectToApply& booster : part->PermanentBoosters)
        AddEffect(booster.Effect.Get(), static_cast<float>(booster.Stacks), slot);
}

engine::NavigationAgent* Enemy::Mover() const {
    return GetComponent<engine::NavigationAgent>();
}

// Falls back to 1, which leaves a speed unchanged, when there is no container or no BattleGlobals.
float Enemy::SpeedMultiplier() const {
    const BattleGlobals* globals = _resolver ? _resolver->TryResolve<BattleGlobals>() : nullptr;
    return globals ? globals->moveActionSpeedMultiplier : 1.0f;
}

IPlayer* Enemy::Player() {
    return _resolver ? _resolver->TryResolve<IPlayer>() : nullptr;
}

// Searches at most once per frame and repeats the answer for the rest of that frame, a null one
// included. A target that dies within the frame can therefore still be returned until the next
// one, so callers that need its current state have to check it.
Unit* Enemy::AttackTargetInAttackDistance() {
    const std::int64_t frame = engine::Time::FrameCount();
    if (frame == _lastFrameChecked) return _attackTargetInAttackDistance;
    _lastFrameChecked = frame;
    _attackTargetInAttackDistance =
        _parameters ? SearchTargetInRange(_parameters->GetAttackDistance(_weapon, EquipType::MainWeapon))
                    : nullptr;
    return _attackTargetInAttackDistance;
}

// Searches on each call, because the cache above holds the result for the weapon's attack distance
// only.
Unit* Enemy::FindTargetInRange(float range) {
    return SearchTargetInRange(range);
}

// Looks for a target on the ground plane, ignoring height, and adds the target's size to the
// range. With range 2 and size 0.5 the reach is 2.5: a target 2 along x and 1 along z is found,
// since 5 is less than 6.25. A target exactly at the reach is not.
Unit* Enemy::SearchTargetInRange(float range) {
    const engine::Vector3 point = Transform().Position();
    auto inReach = [&](const engine::Vector3& at, float size) {
        const float dx = at.x - point.x;
        const float dz = at.z - point.z;
        const float reach = size + range;
        return dx * dx + dz * dz < reach * reach;
    };
    // The enemy faction has a single possible target, the player. It is measured from its hit
    // point if it has one, whereas the units searched below are measured from their transforms.
    if (faction == game::Faction::Enemy) {
        auto* player = dynamic_cast<Unit*>(Player());
        if (!player || !player->IsAlive() || !player->IsCanBeTarget()) return nullptr;
        const engine::Transform* hitPoint = player->HitPoint();
        const engine::Vector3 at = hitPoint ? hitPoint->Position() : player->Transform().Position();
        return inReach(at, player->Size()) ? player : nullptr;
    }
    auto* container = _resolver ? _resolver->TryResolve<EnemiesContainer>() : nullptr;
    if (!container) return nullptr;
    Unit* best = nullptr;
    float bestSq = std::numeric_limits<float>::max();
    for (Unit* unit : container->EnumerateTargetsByOwnerFaction(faction)) {
        if (!unit->IsActiveAndEnabled() || !unit->IsCanBeTarget()) continue;
        const auto* enemy = dynamic_cast<const Enemy*>(unit);
        if (enemy && enemy->Tag() == EnemyTag::Untargetable) continue;
        const engine::Vector3 at = unit->Transform().Position();
        const float dx = at.x - point.x;
        const float dz = at.z - point.z;
        const float dSq = dx * dx + dz * dz;
        // The nearest centre wins, not the nearest edge, and size only decides whether a unit is
        // in reach. A small unit at distance 2 beats a large one at 3, and of two at equal
        // distance the first one listed stays.
        if (dSq < bestSq && inReach(at, unit->Size())) {
            best = unit;
            bestSq = dSq;
        }
    }
    return best;
}

// Scans the whole list instead of switching the flag per effect, so that when one of two state
// boosters ends the flag stays set for the other. It has to run after the effects have changed.
void Enemy::UpdateStateBoosterStatus() {
    _isAffectedByStateBooster = false;
    if (!_holder) return;
    for (const auto& effect : _holder->Effects()) {
        if (dynamic_cast<const IStateBooster*>(effect.get())) {
            _isAffectedByStateBooster = true;
            return;
        }
    }
}

// Returns null if the container, the provider or the prototype is missing. The dodge ignores the
// result, so a visual effect that cannot be loaded is simply not shown.
engine::SceneObject* Enemy::SpawnObject(std::string_view templateName, const engine::Vector3& position) {
    auto* prototypes = _resolver ? _resolver->TryResolve<IPrototypeProvider>() : nullptr;
    engine::SceneObject* prototype = prototypes ? prototypes->LoadPrototype(templateName, {}) : nullptr;
    if (!prototype) return nullptr;
    engine::SceneObject& copy = engine::Instantiate(*_resolver, *prototype);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(engine::Quaternion(1, 0, 0, 0));
    return &copy;
}

// Throws only before the first Initialize. Die disposes the parameters but keeps the object, so a
// dead enemy can still be asked for them.
UnitParameters& Enemy::Parameters() {
    if (!_parameters) throw engine::InvalidOperationException("The enemy " + Name() + " is not initialised");
    return *_parameters;
}

// Searched again on each call, like the other component getters here, so code that needs the
// animator several times does better to hold on to the result.
EnemyAnimator* Enemy::Animator() const {
    return GetComponentInChildren<EnemyAnimator>(true);
}

IUnitAnimator* Enemy::SkeletalAnimator() const {
    return Animator();
}

IUnitAnimator* Enemy::UnitAnimator() const {
    return GetComponentInChildren<IUnitAnimator>(true);
}

UnitEffectPlayer* Enemy::EffectPlayer() const {
    return GetComponentInChildren<UnitEffectPlayer>(true);
}

ISoundPlayerForAttack* Enemy::AudioPlayer() {
    return GetComponent<UnitSoundPlayer>();
}

Weapon* Enemy::MainWeapon() {
    return GetEquippedWeapon(EquipType::MainWeapon);
}

engine::Transform* Enemy::MainWeaponProjectileStart() {
    Weapon* weapon = MainWeapon();
    return weapon ? weapon->projectileStart.Get() : nullptr;
}

// Returns the first weapon whose slot matches, or null. The list is a member so that repeated
// lookups reuse its storage; each call overwrites it, so it must not be read across calls.
Weapon* Enemy::GetEquippedWeapon(EquipType slot) {
    _weaponLookup.clear();
    GetObject().GetComponentsInChildren(_weaponLookup, true);
    for (Weapon* candidate : _weaponLookup) {
        if (candidate->WeaponSlot() == slot) return candidate;
    }
    return nullptr;
}

// The subscriber belongs to the present holder. Initialize replaces the holder when the container
// or the kind of faction has changed, and a subscription made earlier does not move to the new
// one.
engine::ISubscriber<EffectAddedEvent>& Enemy::EffectAddedSub() {
    if (!_holder) throw engine::InvalidOperationException("The enemy " + Name() + " is not initialised");
    return _holder->EffectAddedSub();
}

engine::ISubscriber<EffectRemovedEvent>& Enemy::EffectRemovedSub() {
    if (!_holder) throw engine::InvalidOperationException("The enemy " + Name() + " is not initialised");
    return _holder->EffectRemovedSub();
}

std::string_view Enemy::UnitDamageTag() const {
    return engine::EnumName(tag);
}

// Initialize sets both lists back at the start of the next life, so an object handled here needs
// no other reset.
void Enemy::SwapVisualsOnExplosion() {
    for (const auto& hidden : goToHide) {
        if (engine::SceneObject* object = hidden.Get()) object->SetActive(false);
    }
    for (const auto& shown : goToShow) {
        if (engine::SceneObject* object = shown.Get()) object->SetActive(true);
    }
}

// Returns false if the hit was refused, which also covers the time when a dodge has switched the
// object off. The base class applies the damage; this method adds the slowdown before it and the
// dodge check after it.
bool Enemy::GetDamage(float damageValue, int knockBackForce, bool isCritical, DamageType damageType,
                      std::string_view source, std::string_view unitDamageTag,
                      const BaseWeaponCharacteristics* weapon, engine::Ref<game::Unit> sourceUnit,
                      EquipType sourceWeaponSlot) {
    if (!IsAlive() || !GetObject().ActiveInHierarchy()) return false;
    // A knock-back makes the enemy start again from standstill.
    if (knockBackForce >= 1 && canSlowDown) _currentKnockBackTime = slowDownTime;
    Unit::GetDamage(damageValue, knockBackForce, isCritical, damageType, source, unitDamageTag, weapon,
                    sourceUnit, sourceWeaponSlot);
    // Life is tested again because the call above may have killed the enemy. Each step lies one
    // dodgeCap further down: with 100 health and a cap of 0.25, falling below 75 starts the first
    // dodge and falling below 50 the next. A hit from 100 to 20 starts just one, and a later hit
    // can start the next.
    if (IsAlive() && characteristics.dodgeEnabled && !_currentDodge) {
        const float maxHealth = Health()->MaxValue();
        const float step =
            maxHealth * characteristics.dodgeSettings.dodgeCap * static_cast<float>(_currentDodgeDiff);
        if (Health()->Value() < maxHealth - step) {
            ++_currentDodgeDiff;
            // Set before the call because ProcessDodge clears the flag itself and may do so before
            // it returns.
            _currentDodge = true;
            ProcessDodge().Forget();
        }
    }
    return true;
}

// Turns a blast into a launch velocity for Jump. The strength m is impulseModifier at the centre
// and falls evenly with distance. With a modifier of 1, an influence factor of 1 and a radius of
// 4, a unit at distance 1 gets 0.75, so a throw distance of 4 becomes 3. Both results are clamped
// between zero and the full throw.
void Enemy::HandleImpulse(const engine::Vector3& impulsePoint, float impactRadius,
                          const WeaponBallisticImpulseSettings* throwSettings) {
    const UnitBallisticJumpSettings& settings = characteristics.jumpSettings;
    if (!throwSettings || impactRadius <= 0 || settings.impulseModifier <= 0 || _isDropping) return;
    const engine::Vector3 position = Transform().Position();
    engine::Vector3 direction(position.x - impulsePoint.x, 0, position.z - impulsePoint.z);
    const float flat = glm::length(direction);
    // A unit right at the blast point has no direction. The zero vector avoids a division by zero
    // and sends the unit straight up.
    direction = flat < 0.00001f ? engine::Vector3(0, 0, 0) : direction / flat;
    const float d = glm::length(position - impulsePoint);
    const float m =
        settings.impulseModifier * (1 - d * throwSettings->DistanceInfluenceFactor() / impactRadius);
    const float distance =
        std::clamp(m * throwSettings->ThrowDistance(), 0.0f, throwSettings->ThrowDistance());
    const float height = std::clamp(m * throwSettings->ThrowHeight(), 0.0f, throwSettings->ThrowHeight());
    const float g = settings.dropGravity;
    // An arc of no height would never come down: a unit too far from the blast stays where it is.
    if (!(height > 0) || !(g > 0)) return;
    _cts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()}));
    // The square root is the time from launch to the top of the arc, and the horizontal speed
    // covers the distance in that time. With height 5, gravity 10 and distance 3 it is 1 second,
    // which gives 3 along the ground and 10 upwards.
    const float horizontal = distance / std::sqrt(2 * height / g);
    const engine::Vector3 velocity =
        direction * horizontal + engine::Vector3(0, std::sqrt(2 * g * height), 0);
    Jump(velocity, settings, _cts->Token()).Forget();
}

// Moves the body along the arc by hand, with the agent held still, until it has come down and its
// ground time is over or an obstacle stops it. If it was stopped in the air, a second loop lowers
// it to the ground. The settings are taken by value because the coroutine outlives the caller's
// statement.
engine::Task<void> Enemy::Jump(engine::Vector3 launchVelocity, UnitBallisticJumpSettings settings,
                               engine::CancellationToken token) {
    if (_isDropping) co_return;
    _isDropping = true;
    engine::NavigationAgent* mover = Mover();
    const engine::Vector3 from = mover ? mover->Position() : Transform().Position();
    const float vy = launchVelocity.y;
    const float g = settings.dropGravity;
    // Solves the height equation for zero. For a launch from the ground the first root is zero,
    // the launch itself, so the second is the landing: with vy 10 and gravity 10, s is 10 and the
    // flight takes 2.
    const float s = std::sqrt(vy * vy + 2 * g * from.y);
    const float t1 = (s - vy) / (-g);
    float flight = engine::Approximately(t1, 0) ? (-vy - s) / (-g) : t1;
    const float speed = glm::length(launchVelocity);
    // Half the horizontal share of the speed, so between 0 and 0.5. A launch of 3 along the ground
    // and 4 upwards gives 0.5 * 3 / 5, or 0.3; a launch straight up gives zero.
    const float maxSlide =
        speed > 0 ? 0.5f * glm::length(engine::Vector3(launchVelocity.x, 0, launchVelocity.z)) / speed : 0;
    flight += maxSlide;
    bool sliding = false;
    float slideTime = 0;
    float age = 0;
    if (mover) mover->SetCanMove(false);
    auto* physics = _resolver ? _resolver->TryResolve<engine::PhysicsWorld>() : nullptr;
    const std::optional<int> obstacleLayer = engine::LayerMask::TryNameToLayer("ObstacleHit");
    // Without the layer the mask is 0, which selects no layer, so the flight goes on with no
    // obstacle to stop it.
    const engine::LayerMask mask(obstacleLayer ? 1 << *obstacleLayer : 0);
    while (_isDropping) {
        if (token.IsCancellationRequested()) co_return;
        const float deltaTime = static_cast<float>(engine::Time::DeltaTime());
        // Age is the share of the flight that has passed, so a dropSpeed of 2 reaches 1 in half a
        // second. The curve below runs fast and then slows: at age 0.5 the body is already at
        // 0.875 of the flight time, and at age 1 at all of it.
        age += deltaTime * settings.dropSpeed;
        // An ease-out over the flight.
        const float t = flight * ((age - 1) * (age - 1) * (age - 1) + 1);
        engine::Transform& transform = Transform();
        const engine::Vector3 current = transform.Position();
        // The arc is never followed below the ground plane, and once sliding the body keeps the
        // height it has.
        const float y = sliding ? current.y : std::max(0.0f, from.y + vy * t - g * t * t / 2);
        const engine::Vector3 target(from.x + launchVelocity.x * t, y, from.z + launchVelocity.z * t);
        engine::Vector3 along(launchVelocity.x, vy - g * t, launchVelocity.z);
        const float alongLength = glm::length(along);
        along = alongLength > 0 ? along / alongLength : along;
        const float reach = glm::length(target - current);
        engine::RaycastHit hit;
        engine::Vector3 next = target;
        bool slideRule = sliding;
        // The ray covers just the stretch up to this frame's target, so a fast body cannot jump
        // past an obstacle in its way. A hit puts the body at the hit point and ends the loop,
        // which leaves any remaining height to the fall further down.
        if (physics && reach > 0 && physics->Raycast(current, along, hit, reach, mask)) {
            next = hit.point;
            _isDropping = false;
            sliding = false;
            slideRule = false;
        } else if (along.y < 0 && current.y >= 0 && -current.y / along.y <= reach) {
            // The ray meets the ground plane in front of it.
            next = current + along * (-current.y / along.y);
            sliding = true;
            slideRule = true;
        }
        // The time on the ground runs on the same scaled clock as age. After a launch straight up
        // maxSlide is zero, so the loop ends with the first frame on the ground.
        if (slideRule) {
            if (slideTime >= maxSlide) _isDropping = false;
            slideTime += deltaTime * settings.dropSpeed;
        }
        transform.SetPosition(next);
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running) co_return;
    }
    // At height zero the jump is over and the agent may move again. Any other height goes through
    // the code below, whose last step sets the height to exactly zero.
    if (Transform().Position().y == 0) {
        if (mover) mover->SetCanMove(true);
        co_return;
    }
    if (mover) mover->SetGroundMask(mask.value);
    // The first loop ended by clearing the flag. It is set again so that HandleImpulse and Jump
    // refuse a new throw during the fall.
    _isDropping = true;
    bool cancelled = false;
    while (Transform().Position().y > 0.01f) {
        if (token.IsCancellationRequested()) {
            cancelled = true;
            break;
        }
        engine::Transform& transform = Transform();
        // A steady 9.81 units per second without acceleration, so a fall from height 2 takes about
        // 0.2 seconds.
        transform.SetPosition(transform.Position() -
                              engine::Vector3(0, 9.81f * static_cast<float>(engine::Time::DeltaTime()), 0));
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running) {
            cancelled = true;
            break;
        }
    }
    _isDropping = false;
    if (mover) mover->SetCanMove(true);
    // The loop stops a little above the ground or steps past it, and this removes the remainder. A
    // cancelled fall leaves the position alone.
    if (!cancelled) {
        const engine::Vector3 landed = Transform().Position();
        Transform().SetPosition({landed.x, 0, landed.z});
    }
}

// Picks a new place around the player, asks the navigation for a path there and teleports to its
// last point; the enemy does not walk the path. _currentDodge stays set until the answer has come,
// so hits in the meantime start no second dodge.
engine::Task<void> Enemy::ProcessDodge() {
    const DodgeData& settings = characteristics.dodgeSettings;
    IPlayer* player = Player();
    auto* navigation = _resolver ? _resolver->TryResolve<engine::NavigationSystem>() : nullptr;
    // Only the teleport has behaviour; the other modes leave the enemy where it is.
    if (settings.dodgeMode != DodgeData::DodgeMode::Teleport || !player || !navigation) {
        _currentDodge = false;
        co_return;
    }
    const engine::CancellationToken token = DestroyCancellationToken();
    const engine::Vector3 position = Transform().Position();
    const engine::Vector3 playerPosition = player->Transform().Position();
    engine::Vector3 offset = position - playerPosition;
    const float length = glm::length(offset);
    // Multiplying by 1 + modifier / length makes the offset longer by exactly the modifier: at
    // length 4 with a modifier of 2 the factor is 1.5 and the new length 6. A negative modifier
    // brings the enemy closer. The length test keeps zero out of the division.
    if (settings.distanceModifier != 0 && length >= settings.minDistanceToModifyDistance && length > 0)
        offset *= 1 + settings.distanceModifier / length;
    // Even odds for either side of the player. Turning about the up axis keeps the distance that
    // was just set.
    const float angle = engine::Random::Value() < 0.5f ? -settings.dodgeVar : settings.dodgeVar;
    offset = engine::AngleAxis(angle, engine::Axis::Up) * offset;
    const engine::NavPath path = co_await navigation->RequestPath(position, playerPosition + offset, token);
    // The enemy may have died while it waited for the path. With an empty path it stays where it
    // is, and the health step that GetDamage counted remains used.
    if (IsAlive() && !path.IsEmpty()) {
        if (!settings.fromVfx.empty()) SpawnObject(settings.fromVfx, position);
        _isDodging = true;
        const engine::Vector3 destination = path.points.back();
        // While the object is off GetDamage refuses hits. Both tasks below depend on the destroy
        // token alone, so switching the object off does not end them, and ReturnFromDodge can
        // switch it on again.
        GetObject().SetActive(false);
        ReturnFromDodge(destination, settings.delayBeforeSpawn, token).Forget();
        // Both delays count from the same moment. With 1 second before the spawn and 0.6 before
        // the effect, the effect shows 0.4 seconds ahead of the enemy.
        ShowDodgeArrival(destination, settings.delayBeforeVFX, token).Forget();
    }
    _currentDodge = false;
}

engine::Task<void> Enemy::ReturnFromDodge(engine::Vector3 destination, float delay,
                                          engine::CancellationToken token) {
    // Cancellation is not suppressed here, so it leaves the coroutine as an exception and the
    // lines below do not touch a destroyed enemy.
    co_await engine::Delay(delay, engine::DelayType::Scaled, token);
    if (engine::NavigationAgent* mover = Mover()) {
        // Moved before it is switched on, so that it does not appear for a moment at the place it
        // left.
        mover->Teleport(destination, true);
    } else {
        Transform().SetPosition(destination);
    }
    GetObject().SetActive(true);
    _isDodging = false;
}

engine::Task<void> Enemy::ShowDodgeArrival(engine::Vector3 destination, float delay,
                                           engine::CancellationToken token) {
    co_await engine::Delay(delay, engine::DelayType::Scaled, token);
    if (!characteristics.dodgeSettings.toVfx.empty())
        SpawnObject(characteristics.dodgeSettings.toVfx, destination);
}

void Enemy::OnTakeDamage(const DamageParams& damage) {
    if (_damageReceived) {
        // The event is filled by position, so the order of these values has to follow the order of
        // its fields.
        _damageReceived->Publish(DamageReceiveEvent{damage.AppliedDamage, damage.UnclampedDamage, this,
                                                    damage.IsCritical, damage.Source, damage.UnitDamageTag,
                                                    damage.SourceUnit.Get(), damage.WeaponSlot});
    }
    Flash(DestroyCancellationToken()).Forget();
}

// Ends the life once, however it is reached. The machine, the effects, the agent and the spawn
// point are shut down before OnDead and the kill message go out, so listeners meet a unit that has
// already left its point and whose colliders are off.
void Enemy::Die() {
    if (_isDead) return;
    // Set before anything else, so that a call that leads back here during the shutdown returns at
    // once.
    _isDead = true;
    // The machine leaves its state first: a state that holds one of the enemy's effects (a stun) ends it
    // in its exit, and the holder's disposal below destroys every effect.
    if (_ai) _ai->Stop();
    if (_parameters) _parameters->Dispose();
    if (_holder) _holder->Dispose();
    if (engine::NavigationAgent* mover = Mover()) {
        mover->SetCanMove(false);
        mover->SetLocalAvoidance(false);
    }
    if (SpawnPoint* point = _parentPoint.Get()) point->RemoveEnemy(*this);
    // Forgotten after the removal, so that neither OnDestroy nor the next Initialize takes this
    // unit off the point a second time.
    _parentPoint.Reset();
    if (game::Health* health = Health()) health->SetDead();
    SetCollidersEnabled(false);
    // A body that is already being destroyed does not start to sink.
    if (!DestroyCancellationToken().IsCancellationRequested()) Burn();
    OnDead.Invoke(*this);
    // Only the enemy faction reports a kill; an ally's death raises OnDead alone.
    if (faction == game::Faction::Enemy && _killedPublisher)
        _killedPublisher->Publish(EnemyKilledEvent{this, _isKilledByRevive});
    if (characteristics.ForceCollectResourcesEventDelay && _collectResourcePublisher)
        ForceCollectResources(*characteristics.ForceCollectResourcesEventDelay, DestroyCancellationToken())
            .Forget();
}

// Collects the colliders anew on each call, so that those added to the body since the last one are
// switched too.
void Enemy::SetCollidersEnabled(bool enabled) {
    _colliders.clear();
    GetObject().GetComponentsInChildren(_colliders, true);
    // By index: a collider's callbacks may reach this enemy again and refill the buffer.
    for (std::size_t i = 0; i < _colliders.size(); ++i) _colliders[i]->SetEnabled(enabled);
}

// Bound to the body, not to the life: a pooled enemy still publishes after it has returned to the
// pool, whereas one destroyed before the delay ends does not.
engine::Task<void> Enemy::ForceCollectResources(float delay, engine::CancellationToken token) {
    co_await engine::Delay(delay, engine::DelayType::Scaled, token);
    _collectResourcePublisher->Publish(ForceCollectResourceEvent{true});
}

void Enemy::ExplodeByRevive() {
    Explode(true);
}

// Sound and hit effect are played before Die shuts the unit down, and the revive flag is set
// before it because Die puts the flag into the kill message.
void Enemy::Explode(bool byPlayerRevive) {
    if (_isDead) return;
    if (UnitSoundPlayer* sound = GetComponent<UnitSoundPlayer>()) sound->PlayDeathSound();
    if (UnitEffectPlayer* effects = EffectPlayer()) effects->PlayBrutalHitEffect(Pool());
    _isKilledByRevive = byPlayerRevive;
    SwapVisualsOnExplosion();
    Die();
}

// Returns null when the effect is refused: before the first Initialize, or on a dead unit unless
// the data allows it there. Null data on a living unit is passed on to the holder.
BoosterEffect* Enemy::AddEffect(const BoosterEffectData* data, float stackCount, EquipType source) {
    if (!_holder) return nullptr;
    if (!IsAlive() && !(data && data->CanApplyOnDeadUnits())) return nullptr;
    return _holder->AddEffect(data, PlayerModifier(), stackCount, source);
}

// Follows the same rules as the shorter form, but the caller also gives the stack limit and the
// duration.
BoosterEffect* Enemy::AddEffect(const BoosterEffectData* data, float stackCount, float stackLimit,
                                float stackDuration, EquipType source) {
    if (!_holder) return nullptr;
    if (!IsAlive() && !(data && data->CanApplyOnDeadUnits())) return nullptr;
    return _holder->AddEffect(data, PlayerModifier(), stackCount, stackLimit, stackDuration, source);
}

void Enemy::RemoveEffect(const BoosterEffectData* data) {
    if (_holder) _holder->Remove(data);
}

void Enemy::RemoveEffectStacks(const BoosterEffectData* data, float stackCount, EquipType sourceSlot) {
    if (_holder) _holder->RemoveStacks(data, stackCount, sourceSlot);
}

void Enemy::Update() {
    // The health and the holder read below are allocations of their own: their misses overlap.
    __builtin_prefetch(Health());
    __builtin_prefetch(_holder.get());
    const auto deltaTime = static_cast<float>(engine::Time::DeltaTime());
    if (_currentKnockBackTime >= 0) {
        // The slowdown fades evenly. With a slowDownTime of 0.5 the modifier is 0 right after the
        // knock-back, 0.5 when 0.25 seconds are left and 1 at the end. A slowDownTime of zero
        // means no slowdown and avoids the division.
        moveModifier = slowDownTime > 0 ? 1 - _currentKnockBackTime / slowDownTime : 1;
        _currentKnockBackTime -= deltaTime;
    } else {
        moveModifier = 1;
    }
    if (!_holder || _isDead || !IsAlive()) return;
    // The machine runs before the holder, so an effect that a state adds in this frame is already
    // there when the holder ticks.
    if (_ai) _ai->Update();
    if (_holder) _holder->Tick(deltaTime);
}

void Enemy::OnDestroy() {
    Unit::OnDestroy();
    // A unit destroyed without dying (its scene unloaded, say) frees its point all the same.
    if (SpawnPoint* point = _parentPoint.Get()) point->RemoveEnemy(*this);
    _parentPoint.Reset();
    // A unit that died first has had both disposed in Die already, so their Dispose has to bear a
    // second call.
    if (_parameters) _parameters->Dispose();
    if (_holder) _holder->Dispose();
}

}  // namespace game

/*
 * Ties the player unit to its effects holder, parameters, health and equipment skills. Setup comes
 * first: it stores the collaborators and builds the parameters and then the health, and accessors
 * that depend on them throw until it has run. Start fits out the unit and begins a wait of one
 * frame, after which Init applies the providers' effects and fills the health, unless that has
 * already happened. Later effect changes go to the holder and then refresh the weapon with the
 * most damage.
 */
#include "game/Battle/Player/PlayerBase.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "game/Battle/Player/HealthFactory.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerParameters.h"
#include "game/Battle/Skills/PassiveSkillsController.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/UnitEffectPlayer.h"
#include "game/Battle/Units/UnitSoundPlayer.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

PlayerBase::PlayerBase() = default;
// Defined here, where PlayerParameters and PassiveSkillsController are complete types, as deleting
// them through their smart pointers requires.
PlayerBase::~PlayerBase() = default;

void PlayerBase::Setup(game::PlayerBoosterEffectsHolder& holder, EquipmentModule& equipmentModule,
                       IDefinitionsProvider& definitions, engine::Container& resolver,
                       game::PassiveSkillsController* passiveSkills, ObjectPool* pool,
                       std::vector<IPlayerEffectsProvider*> playerEffectsProviders) {
    _effectsHolder = &holder;
    _definitions = &definitions;
    // The skin's characteristics are the player's own when the content has a skin.
    if (_playerData) characteristics = _playerData->Characteristics();
    _playerEffectsProviders = std::move(playerEffectsProviders);
    _equipmentModule = &equipmentModule;
    _resolver = &resolver;
    // Resolved again on first use: a new set-up may bring another scope.
    _effectAddedSub = nullptr;
    _effectRemovedSub = nullptr;
    _pool = pool;
    _effectsHolder->ResetOwner(this, resolver);
    // The equipment's passive skills, built for this set-up unless the caller brings its own.
    if (!passiveSkills) {
        // The old controller is disposed and freed before its successor is built, so two
        // controllers made here never serve the player at once.
        if (_ownPassiveSkills) _ownPassiveSkills->Dispose();
        _ownPassiveSkills.reset();
        // The upgrades module is optional. Without it the player simply has no passive skills, and
        // the null pointer is passed on to the parameters.
        if (auto* upgrades = resolver.TryResolve<PartsUpgradeModule>()) {
            _ownPassiveSkills = std::make_unique<game::PassiveSkillsController>(equipmentModule, definitions,
                                                                                *upgrades, resolver, *this);
            passiveSkills = _ownPassiveSkills.get();
        }
    }
    // Must be stored before the health is made: HealthFactory asks the player for this controller
    // to choose between the shielded and the ordinary kind.
    _passiveSkills = passiveSkills;
    const BaseWeaponCharacteristics* ownWeapon = _playerData ? _playerData->WeaponData() : nullptr;
    // The health of an earlier set-up reads the parameters it was made with: it goes first, and the
    // parameters' subscriptions end before the new ones start.
    SetupHealth(nullptr);
    if (_playerParameters) _playerParameters->Dispose();
    _playerParameters = std::make_unique<PlayerParameters>(characteristics, ownWeapon, holder,
                                                           equipmentModule, passiveSkills, definitions);
    // Comes after the parameters are in place, because StartHealth reads the maximum from them.
    SetupHealth(HealthFactory::CreateHealth(*this, StartHealth(), nullptr, GetComponent<UnitSoundPlayer>(),
                                            GetComponent<UnitEffectPlayer>(), resolver));
}

engine::Transform* PlayerBase::MainWeaponProjectileStart() {
    Weapon* weapon = MainWeapon();
    // Null without a main weapon, so callers have to test the result.
    return weapon ? weapon->projectileStart.Get() : nullptr;
}

float PlayerBase::StartHealth() {
    return Parameters().MaxHealth();
}

void PlayerBase::Start() {
    // A player that is not set up yet skips the fitting out, but the wait below starts regardless.
    // Setup may still arrive within that frame, since InitNextFrame checks the holder for itself.
    if (IsSetUp()) {
        // The skin changes only when there is skin data, something to load it with and a named
        // template; otherwise the present body stays.
        if (_playerData && _resourceProvider && !_playerData->Template.ObjectName().empty())
            ChangeSkin(*_playerData);
        SetupChairBody();
        SetupGadgets();
        SetupGamepad();
        SetupWeapons();
    }
    InitNextFrame().Forget();
}

engine::Task<void> PlayerBase::InitNextFrame() {
    // The wait is tied to the unit's destruction and reports a cancellation as false instead of
    // throwing. That result is tested first below, so a destroyed player's members are not read.
    const bool running = co_await engine::NextFrame(DestroyCancellationToken()).SuppressCancellationThrow();
    // Init may have been called directly during the wait; the flag keeps it from running a second
    // time here.
    if (running && !_initialized && _effectsHolder) Init();
}

void PlayerBase::ThrowIfNotSetUp() const {
    if (!_effectsHolder) throw engine::InvalidOperationException("The player " + Name() + " is not set up");
}

void PlayerBase::Init() {
    ThrowIfNotSetUp();
    // Effects that have a source go before the providers add theirs, so a repeated Init does not
    // pile them on top of the earlier ones.
    _effectsHolder->RemoveEffectsWithSource();
    ApplyEffects();
    if (game::Health* health = Health()) {
        // The health is filled after the effects are applied, so it reaches the maximum they
        // leave: if they raise it from 100 to 120, the player starts with 120.
        health->ResetToMax();
        health->OnMaxHealthChanged();
    }
    _effectsHolder->ResetVisualEffects();
    _initialized = true;
}

void PlayerBase::ApplyEffects() {
    std::vector<BoosterEffectInfo> effects;
    // Every provider is asked before the first effect is applied, so none of them sees a
    // half-finished set.
    for (IPlayerEffectsProvider* provider : _playerEffectsProviders) provider->AddEffectsForPlayer(effects);
    for (const BoosterEffectInfo& effect : effects) {
        // Entries without a booster are skipped here, and AddEffect may still turn down others,
        // for example those meant for a summoned ally.
        if (effect.Booster) AddEffect(effect.Booster, effect.StackCount, effect.EquipType);
    }
}

UnitParameters& PlayerBase::Parameters() {
    ThrowIfNotSetUp();
    return *_playerParameters;
}

IParamsModifier& PlayerBase::ParamsModifier() {
    ThrowIfNotSetUp();
    return *_effectsHolder;
}

game::PlayerBoosterEffectsHolder& PlayerBase::PlayerBoosterEffectsHolder() {
    ThrowIfNotSetUp();
    return *_effectsHolder;
}

Weapon* PlayerBase::GetEquippedWeapon(EquipType slot) {
    for (const engine::Ref<Weapon>& weapon : _weapons) {
        // The reference reads null once its weapon is destroyed, so such entries are passed over.
        // The first living weapon in the slot wins.
        if (Weapon* alive = weapon.Get(); alive && alive->WeaponSlot() == slot) return alive;
    }
    return nullptr;
}

std::optional<WeaponInfo> PlayerBase::WeaponWithMaxDamage() {
    return _weaponWithMaxDamage;
}

std::optional<WeaponInfo> PlayerBase::WeaponWithMaxRange() {
    return _weaponWithMaxRange;
}

ISoundPlayerForAttack* PlayerBase::AudioPlayer() {
    return GetComponent<UnitSoundPlayer>();
}

engine::ISubscriber<EffectAddedEvent>& PlayerBase::EffectAddedSub() {
    ThrowIfNotSetUp();
    // Looked up once and kept until the next Setup clears it, so a new scope is not served by the
    // old subscriber.
    if (!_effectAddedSub) _effectAddedSub = &_resolver->Resolve<engine::ISubscriber<EffectAddedEvent>>();
    return *_effectAddedSub;
}

engine::ISubscriber<EffectRemovedEvent>& PlayerBase::EffectRemovedSub() {
    ThrowIfNotSetUp();
    if (!_effectRemovedSub)
        _effectRemovedSub = &_resolver->Resolve<engine::ISubscriber<EffectRemovedEvent>>();
    return *_effectRemovedSub;
}

void PlayerBase::SetDead() {
    if (game::Health* health = Health()) health->SetDead();
}

BoosterEffect* PlayerBase::AddEffect(const BoosterEffectData* data, float stackCount, EquipType source) {
    // A null result means nothing was added: the player is not set up, the effect belongs to a
    // summoned ally, or, by the next test, the player is dead and the effect does not allow that.
    if (!_effectsHolder || (data && data->IsForSummonedAlly())) return nullptr;
    if (!IsAlive() && !(data && data->CanApplyOnDeadUnits())) return nullptr;
    BoosterEffect* effect = _effectsHolder->AddEffect(data, _effectsHolder, stackCount, source);
    // An effect can change which weapon deals the most damage, so the stored choice is refreshed
    // after the holder has taken it in.
    UpdateWeaponWithMaxDamage();
    return effect;
}

BoosterEffect* PlayerBase::AddEffect(const BoosterEffectData* data, float stackCount, float stackLimit,
                                     float stackDuration, EquipType source) {
    if (!_effectsHolder) return nullptr;
    // As in the shorter overload, a dead player accepts only effects that permit it, and missing
    // data counts as no permission.
    if (!IsAlive() && !(data && data->CanApplyOnDeadUnits())) return nullptr;
    BoosterEffect* effect =
        _effectsHolder->AddEffect(data, _effectsHolder, stackCount, stackLimit, stackDuration, source);
    UpdateWeaponWithMaxDamage();
    return effect;
}

void PlayerBase::RemoveEffect(const BoosterEffectData* data) {
    // There is no test for being alive here, so effects can also be taken off a dead player.
    if (!_effectsHolder || (data && data->IsForSummonedAlly())) return;
    _effectsHolder->Remove(data);
    UpdateWeaponWithMaxDamage();
}

void PlayerBase::RemoveEffectStacks(const BoosterEffectData* data, float stackCount, EquipType sourceSlot) {
    if (!_effectsHolder) return;
    _effectsHolder->RemoveStacks(data, stackCount, sourceSlot);
    UpdateWeaponWithMaxDamage();
}

void PlayerBase::Update() {
    // Frames before Setup are passed over, as there is no holder to advance yet.
    if (_effectsHolder) _effectsHolder->Tick(static_cast<float>(engine::Time::DeltaTime()));
}

void PlayerBase::OnDestroy() {
    Unit::OnDestroy();
    // The parameters were built with the skills controller, so they are disposed before it. A
    // controller that the caller brought to Setup is not disposed here and remains the caller's to
    // end.
    if (_playerParameters) _playerParameters->Dispose();
    if (_ownPassiveSkills) _ownPassiveSkills->Dispose();
}

}  // namespace game

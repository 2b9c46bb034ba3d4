/*
 * Ties a player to its effects, parameters and health. Setup has to come first: it stores the
 * collaborators and builds the parameters and then the health from them. Init then replaces the
 * effects that have a source with what the providers supply and refills the health. The accessors
 * throw before Setup, while adding or removing effects and the frame update quietly do nothing.
 * Effect calls pass through the alive and ally checks here before they reach the shared holder.
 */
#include "game/Units/Players/PlayerBase.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Meta/EquipmentSystem/EquipmentModule.h"
#include "game/Units/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Units/Health.h"
#include "game/Units/HealthFactory.h"
#include "game/Units/ParamsModifiers/PlayerBoosterEffectsHolder.h"
#include "game/Units/Players/PlayerParameters.h"
#include "game/Units/UnitEffectPlayer.h"
#include "game/Units/UnitSoundPlayer.h"
#include "game/Units/Weapons/Weapon.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

PlayerBase::PlayerBase() = default;
PlayerBase::~PlayerBase() = default;

void PlayerBase::Setup(game::PlayerBoosterEffectsHolder& holder, EquipmentModule& equipmentModule,
                       IDefinitionsProvider& definitions, engine::Container& resolver,
                       game::PassiveSkillsController* passiveSkills, ObjectPool* pool,
                       std::vector<IPlayerEffectsProvider*> playerEffectsProviders) {
    _holder = &holder;
    _playerEffectsProviders = std::move(playerEffectsProviders);
    _equipmentModule = &equipmentModule;
    _resolver = &resolver;
    _passiveSkills = passiveSkills;
    _pool = pool;
    // The holder gets this player as its owner before the parameters are built on it.
    _holder->ResetOwner(this, resolver);
    Weapon* main = MainWeapon();
    // A player without a main weapon is allowed; the parameters then get null characteristics.
    _parameters =
        std::make_unique<PlayerParameters>(characteristics, main ? main->Characteristics() : nullptr, holder,
                                           equipmentModule, passiveSkills, definitions);
    // Comes after the parameters, because the starting maximum is read from them.
    SetupHealth(HealthFactory::CreateHealth(*this, _parameters->MaxHealth(), nullptr,
                                            GetComponent<UnitSoundPlayer>(), GetComponent<UnitEffectPlayer>(),
                                            resolver));
}

// The holder pointer stands for the whole setup, so one check serves the accessors that return
// references and have no null to give back.
void PlayerBase::ThrowIfNotSetUp() const {
    if (!_holder) throw engine::InvalidOperationException("The player " + Name() + " is not set up");
}

// Can be run again: the effects with a source are removed first, so a second pass does not stack
// the providers' effects on top of those from the first.
void PlayerBase::Init() {
    ThrowIfNotSetUp();
    _holder->RemoveEffectsWithSource();
    std::vector<BoosterEffectInfo> effects;
    // All providers fill the list before the first effect is added, so none of them runs with only
    // part of this pass applied.
    for (IPlayerEffectsProvider* provider : _playerEffectsProviders) provider->AddEffectsForPlayer(effects);
    for (const BoosterEffectInfo& effect : effects) {
        // Entries without booster data are skipped; the others go through AddEffect and so obey
        // its checks too.
        if (effect.Booster) AddEffect(effect.Booster, effect.StackCount, effect.EquipType);
    }
    if (game::Health* health = Health()) {
        // Follows the effects, so that a maximum they change is already in force when the health
        // is filled.
        health->ResetToMax();
        health->OnMaxHealthChanged();
    }
    _holder->ResetVisualEffects();
    _initialized = true;
}

UnitParameters& PlayerBase::Parameters() {
    ThrowIfNotSetUp();
    return *_parameters;
}

IParamsModifier& PlayerBase::ParamsModifier() {
    ThrowIfNotSetUp();
    return *_holder;
}

game::PlayerBoosterEffectsHolder& PlayerBase::PlayerBoosterEffectsHolder() {
    ThrowIfNotSetUp();
    return *_holder;
}

// Inactive children are searched as well, so a weapon that is put away is still found. With two
// weapons in one slot the first in child order wins; with none the result is null.
Weapon* PlayerBase::GetEquippedWeapon(EquipType slot) {
    for (Weapon* weapon : GetComponentsInChildren<Weapon>(true)) {
        if (weapon->WeaponSlot() == slot) return weapon;
    }
    return nullptr;
}

// Picks the weapon for which the given measure is highest, among those with data whose equipped
// part has a Damage stat. Gives no value before Setup or when no weapon qualifies. The check of
// the parameters also covers the equipment module, which Setup stores earlier.
template <class F>
std::optional<WeaponInSlot> PlayerBase::BestWeapon(F&& measure) {
    if (!_parameters) return std::nullopt;
    std::optional<WeaponInSlot> best;
    float bestValue = 0;
    for (Weapon* weapon : GetComponentsInChildren<Weapon>(true)) {
        const BaseWeaponCharacteristics* data = weapon->Characteristics();
        float stat = 0;
        const IPartInventoryData* part = _equipmentModule->PartIn(weapon->WeaponSlot());
        // The stat only decides whether the weapon takes part, even in the range search; its value
        // is not used for the ranking.
        if (!data || !part || !part->TryGetStat(ParamType::Damage, stat)) continue;
        const float value = measure(data, weapon->WeaponSlot());
        // The first candidate is taken whatever its value, so zero is no lower limit. Later ones
        // must be strictly better: with 10, 25 and 25 the second weapon is returned, not the
        // third.
        if (!best || value > bestValue) {
            best = WeaponInSlot{data, weapon->WeaponSlot()};
            bestValue = value;
        }
    }
    return best;
}

std::optional<WeaponInSlot> PlayerBase::WeaponWithMaxDamage() {
    return BestWeapon([this](const BaseWeaponCharacteristics* weapon, EquipType slot) {
        return _parameters->GetDamage(weapon, slot);
    });
}

std::optional<WeaponInSlot> PlayerBase::WeaponWithMaxRange() {
    return BestWeapon([this](const BaseWeaponCharacteristics* weapon, EquipType slot) {
        return _parameters->GetAttackDistance(weapon, slot);
    });
}

ISoundPlayerForAttack* PlayerBase::AudioPlayer() {
    return GetComponent<UnitSoundPlayer>();
}

// Unlike an enemy, which owns its channels, the player resolves the subscriber from the container
// given to Setup.
engine::ISubscriber<EffectAddedEvent>& PlayerBase::EffectAddedSub() {
    ThrowIfNotSetUp();
    return _resolver->Resolve<engine::ISubscriber<EffectAddedEvent>>();
}

engine::ISubscriber<EffectRemovedEvent>& PlayerBase::EffectRemovedSub() {
    ThrowIfNotSetUp();
    return _resolver->Resolve<engine::ISubscriber<EffectRemovedEvent>>();
}

void PlayerBase::SetDead() {
    if (game::Health* health = Health()) health->SetDead();
}

BoosterEffect* PlayerBase::AddEffect(const BoosterEffectData* data, float stackCount, EquipType source) {
    // Effects meant for summoned allies are refused here, and RemoveEffect ignores them in the
    // same way. Null data passes this test, since a cast of null gives null.
    if (!_holder || dynamic_cast<const IEffectForSummonedAlly*>(data)) return nullptr;
    // A dead player takes only effects whose data allows it, so null data is refused then. Callers
    // must expect a null result.
    if (!IsAlive() && !(data && data->CanApplyOnDeadUnits())) return nullptr;
    return _holder->AddEffect(data, _holder, stackCount, source);
}

BoosterEffect* PlayerBase::AddEffect(const BoosterEffectData* data, float stackCount, float stackLimit,
                                     float stackDuration, EquipType source) {
    if (!_holder) return nullptr;
    if (!IsAlive() && !(data && data->CanApplyOnDeadUnits())) return nullptr;
    return _holder->AddEffect(data, _holder, stackCount, stackLimit, stackDuration, source);
}

void PlayerBase::RemoveEffect(const BoosterEffectData* data) {
    if (!_holder || dynamic_cast<const IEffectForSummonedAlly*>(data)) return;
    _holder->Remove(data);
}

void PlayerBase::RemoveEffectStacks(const BoosterEffectData* data, float stackCount, EquipType sourceSlot) {
    if (_holder) _holder->RemoveStacks(data, stackCount, sourceSlot);
}

void PlayerBase::Update() {
    // The holder is ticked from here with the frame time; a player not yet set up skips it.
    if (_holder) _holder->Tick(static_cast<float>(engine::Time::DeltaTime()));
}

void PlayerBase::OnDestroy() {
    Unit::OnDestroy();
    // The parameters exist only after Setup, and a player may be destroyed without it.
    if (_parameters) _parameters->Dispose();
}

}  // namespace game

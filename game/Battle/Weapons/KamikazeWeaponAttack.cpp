/*
 * Deals area damage when its owner dies. Attack does no damage itself: it stores the blast values
 * and tells the enemy to explode, and the handler of the enemy's death event does the rest. The
 * values are also stored on the health's pre-death event, which covers deaths by other causes. One
 * flag, set by the blast, blocks further attacks, captures and blasts.
 */
#include "game/Battle/Weapons/KamikazeWeaponAttack.h"

#include "engine/core/Exceptions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/HitCollider.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/UnitEffectPlayer.h"
#include "game/Battle/Units/UnitSoundPlayer.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// Shared by all instances to avoid an allocation per blast. One query fills at most 64 entries,
// and only the first `count` of them belong to that query.
std::array<engine::Collider*, KamikazeWeaponAttack::kCollidersCacheSize>
    KamikazeWeaponAttack::nonAllocCollidersCache{};

namespace {

// Also called in the argument list of the base constructor, so a wrong or null owner throws before
// any part of the behaviour is built.
IEnemy& RequireEnemy(Unit* owner) {
    auto* enemy = dynamic_cast<IEnemy*>(owner);
    if (!enemy) throw engine::ArgumentException("A kamikaze weapon needs an enemy as its owner");
    return *enemy;
}

}  // namespace

KamikazeWeaponAttack::KamikazeWeaponAttack(UnitParameters& unitParameters,
                                           const KamikazeWeaponCharacteristic& k, Unit* ownerUnit,
                                           std::string source, bool isMain, ObjectPool* pool,
                                           EquipType weaponSlot)
    : WeaponAttackBehaviour(unitParameters, &RequireEnemy(ownerUnit), std::move(source), k, isMain, pool,
                            weaponSlot),
      _kamikazeWeaponCharacteristic(k),
      _enemy(&RequireEnemy(ownerUnit)) {
    IEnemy& enemy = RequireEnemy(ownerUnit);
    _deadSubscription = enemy.OnDead.Subscribe([this](IEnemy& e) { ProcessAttack(e); });
    WatchHealth();
}

void KamikazeWeaponAttack::WatchHealth() {
    IEnemy* enemy = _enemy.Get();
    game::Health* health = enemy ? enemy->Health() : nullptr;
    // The stored pointer serves only for this comparison. It makes the call cheap enough for every
    // weapon update and keeps a single subscription per health.
    if (health == _watchedHealth) return;
    _watchedHealth = health;
    _preDeathSubscription.Dispose();
    if (health) _preDeathSubscription = health->OnPreDeath.Subscribe([this] { TakeExplosionValues(); });
}

KamikazeWeaponAttack::~KamikazeWeaponAttack() = default;

engine::Task<void> KamikazeWeaponAttack::Attack(Unit* target) {
    WatchHealth();
    if (!CheckCanAttackConditions(target) || _exploded) co_return;
    if (IEnemy* enemy = _enemy.Get()) {
        TakeExplosionValues();
        enemy->Explode(false);
    }
}

// May run twice for one death, from Attack and again from the pre-death event; the later values
// replace the earlier ones until the blast has happened.
void KamikazeWeaponAttack::TakeExplosionValues() {
    if (_exploded) return;
    _radius = GetParameter(ParamType::AoeRadius);
    _aoeDamage = GetParameter(ParamType::AoeDamage);
}

void KamikazeWeaponAttack::ProcessAttack(IEnemy& e) {
    if (_exploded) return;
    // Falls back to the current parameters if nothing was stored before the death.
    const float radius = _radius ? *_radius : GetParameter(ParamType::AoeRadius);
    // Leaves before the flag is set, so a weapon without a radius or area damage never counts as
    // exploded.
    if (radius <= 0 || !_kamikazeWeaponCharacteristic.aoe) return;
    const float damage = _aoeDamage ? *_aoeDamage : GetParameter(ParamType::AoeDamage);
    // Set before any damage is dealt, so an event raised by that damage cannot start a second
    // blast.
    _exploded = true;
    if (auto* sound = e.GetComponent<UnitSoundPlayer>()) sound->PlayBrutalDeathSound();
    if (auto* effects = e.EffectPlayer()) effects->PlayBrutalHitEffect(e.Pool());
    // Sound and visual effect need neither of these, so they have already played; only the damage
    // is left out.
    if (!_physics || !_layers) return;
    const engine::LayerMask playerLayer = engine::LayerMask::Of(_layers->GetLayerForFaction(Faction::Player));
    const int count =
        _physics->OverlapSphereNonAlloc(e.GetTransform().Position(), radius, nonAllocCollidersCache,
                                        playerLayer, engine::TriggerQuery::Collide);
    for (int i = 0; i < count; ++i) {
        auto* hitCollider = nonAllocCollidersCache[static_cast<std::size_t>(i)]->GetComponent<HitCollider>();
        Unit* unit = hitCollider ? hitCollider->Unit() : nullptr;
        // Passes over colliders that belong to no unit, and the exploding enemy itself.
        if (!unit || unit == &e) continue;
        unit->GetDamage(damage, 0, false, DamageType::Weapon, _source, e.UnitDamageTag(),
                        &_kamikazeWeaponCharacteristic, engine::Ref<Unit>(&e), WeaponSlot());
    }
}

}  // namespace game

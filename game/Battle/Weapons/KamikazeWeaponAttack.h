#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/Battle/Weapons/WeaponAttackBehaviour.h"
#include "game/Utils/Event.h"

namespace engine {
class Collider;
}

namespace game {

class IEnemy;
class KamikazeWeaponCharacteristic;

// The weapon of enemies that blow themselves up: attacking makes the enemy explode, and its death, by
// any cause, damages the units on the player's layer around it once. No critical hits, no range check.
class KamikazeWeaponAttack final : public WeaponAttackBehaviour {
public:
    static constexpr std::size_t kCollidersCacheSize = 64;

    // Throws ArgumentException when `owner` is no enemy.
    KamikazeWeaponAttack(UnitParameters& unitParameters, const KamikazeWeaponCharacteristic& k, Unit* owner,
                         std::string source, bool isMain, ObjectPool* pool, EquipType weaponSlot);
    ~KamikazeWeaponAttack() override;

    void TryApplySkin(const WeaponSkinData&) override {}
    // Makes the enemy explode when the attack may go ahead and it has not exploded; already complete.
    engine::Task<void> Attack(Unit* target) override;
    // Keeps the blast's radius and area damage as the enemy's parameters give them now, while its
    // boosters still count: the enemy's death releases them before it reports the death.
    void TakeExplosionValues();
    // Follows the enemy's current health to take the values before it dies (a pooled enemy's next life keeps
    // its health and makes a new weapon, which watches it again).
    void OnWeaponUpdate() override { WatchHealth(); }
    // The blast at the enemy's death (once per behaviour).
    void ProcessAttack(IEnemy& e);
    bool Exploded() const { return _exploded; }

private:
    void WatchHealth();

    const KamikazeWeaponCharacteristic& _kamikazeWeaponCharacteristic;
    engine::Ref<IEnemy> _enemy;
    bool _exploded = false;
    std::optional<float> _radius;
    std::optional<float> _aoeDamage;
    Event<IEnemy&>::Subscription _deadSubscription;
    Event<>::Subscription _preDeathSubscription;
    const void* _watchedHealth = nullptr;

    static std::array<engine::Collider*, kCollidersCacheSize> nonAllocCollidersCache;
};

}  // namespace game

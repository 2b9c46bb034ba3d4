#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/EventFactory.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Units/UnitCharacteristics.h"
#include "game/Units/Enemies/EnemyEvents.h"
#include "game/Units/Enemies/EnemyTag.h"
#include "game/Units/Unit.h"
#include "game/Units/UnitEvents.h"

namespace engine {
class Container;
}

namespace game {

class EnemyAnimator;
class EnemyBoosterEffectsHolder;
class IDefinitionsProvider;
class IParamsModifier;
class IPlayer;

// The unit class of enemies, battle pets and summoned allies: its configuration, its own booster holder
// (the allies' kind for the allies' faction), parameters and health, made by Initialize. It ticks its
// holder every frame and dies once. Main thread only.
class Enemy : public Unit, public engine::Injectable<Enemy> {
public:
    static constexpr std::string_view TypeName = "Enemy";

    EnemyCharacteristics characteristics;
    game::Faction faction = game::Faction::Enemy;
    EnemyTag tag = EnemyTag::Regular;
    std::string enemyProgressionConfigId;
    // Swapped when the enemy explodes: these are hidden, then those shown.
    std::vector<engine::Ref<engine::SceneObject>> goToHide;
    std::vector<engine::Ref<engine::SceneObject>> goToShow;
    // A spawned enemy of this template is instantiated rather than pooled.
    bool disablePooling = false;
    // The id of its main weapon's data; empty for none.
    std::string mainWeaponId;
    float moveModifier = 1;
    float colliderRadius = 0.5f;

    Enemy();
    ~Enemy() override;

    void Inject(engine::Container& resolver, const engine::EventFactory& eventFactory,
                engine::IPublisher<DamageReceiveEvent>& damageReceived,
                engine::IPublisher<EnemyKilledEvent>& killed, IDefinitionsProvider& definitions,
                ObjectPool* pool);
    // Builds the holder, the parameters and the health (at full health). Once; needs the injection.
    void Initialize();
    bool IsInitialized() const { return _holder != nullptr; }

    EnemyTag Tag() const { return tag; }
    EnemyAnimator* Animator() const;
    EnemyBoosterEffectsHolder* BoosterEffectsHolder() const { return _holder.get(); }
    // The explosion's visuals: the hidden list off, then the shown list on.
    void SwapVisualsOnExplosion();
    // Raised once, when the enemy dies.
    Event<Enemy&> OnDead;
    // Raised when the enemy has finished its spawn (bosses are filed as bosses from then on).
    Event<Enemy&> OnSpawned;

    // Throws InvalidOperationException before Initialize.
    UnitParameters& Parameters() override;
    float ColliderRadius() const override { return colliderRadius; }
    void SetColliderRadius(float radius) override { colliderRadius = radius; }
    game::Faction Faction() const override { return faction; }
    bool IsInAttackState() const override { return false; }
    ISoundPlayerForAttack* AudioPlayer() override;
    game::BoosterEffectsApplier* BoosterEffectsApplier() override { return nullptr; }
    Weapon* MainWeapon() override;
    ObjectPool* Pool() override { return _pool.Get(); }
    engine::ISubscriber<EffectAddedEvent>& EffectAddedSub() override;
    engine::ISubscriber<EffectRemovedEvent>& EffectRemovedSub() override;
    // A dead or inactive enemy takes nothing (false, and the attacker hears of nothing).
    bool GetDamage(float damageValue, int knockBackForce, bool isCritical, DamageType damageType,
                   std::string_view source, std::string_view unitDamageTag,
                   const BaseWeaponCharacteristics* weapon, engine::Ref<game::Unit> sourceUnit,
                   EquipType sourceWeaponSlot) override;
    bool IsCanBeTarget() const override { return IsAlive() && tag != EnemyTag::Untargetable; }
    std::string_view UnitDamageTag() const override;
    // Once: the holder and parameters end, the health is set dead, the kill is announced.
    void Die() override;
    // Publishes DamageReceiveEvent.
    void OnTakeDamage(const DamageParams& damage) override;
    // Nothing while the enemy is dead, unless the definition applies to dead units; the player's modifiers
    // are the caster.
    BoosterEffect* AddEffect(const BoosterEffectData* data, float stackCount, EquipType source) override;
    BoosterEffect* AddEffect(const BoosterEffectData* data, float stackCount, float stackLimit,
                             float stackDuration, EquipType source) override;
    void RemoveEffect(const BoosterEffectData* data) override;
    void RemoveEffectStacks(const BoosterEffectData* data, float stackCount, EquipType sourceSlot) override;
    Weapon* GetEquippedWeapon(EquipType slot) override;

    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        Unit::Visit(v);
        v("characteristics", characteristics);
        v("faction", faction);
        v("tag", tag);
        v("enemyProgressionConfigId", enemyProgressionConfigId);
        v("goToHide", goToHide);
        v("goToShow", goToShow);
        v("disablePooling", disablePooling);
        v("mainWeaponId", mainWeaponId);
        v("moveModifier", moveModifier);
        v("colliderRadius", colliderRadius);
    }

private:
    // The allies' holder for the allies' faction, else the enemies'.
    std::unique_ptr<EnemyBoosterEffectsHolder> CreateBoosterEffectsHolder();
    IParamsModifier* PlayerModifier();

    engine::Container* _resolver = nullptr;
    const engine::EventFactory* _eventFactory = nullptr;
    engine::IPublisher<DamageReceiveEvent>* _damageReceived = nullptr;
    engine::IPublisher<EnemyKilledEvent>* _killed = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    engine::Ref<ObjectPool> _pool;
    std::unique_ptr<EnemyBoosterEffectsHolder> _holder;
    std::unique_ptr<UnitParameters> _parameters;
    const BaseWeaponCharacteristics* _weapon = nullptr;
    bool _dead = false;
};

}  // namespace game

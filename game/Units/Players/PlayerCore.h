#pragma once

#include <vector>

#include <limits>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/Units/Players/Events/PlayerEvents.h"
#include "game/Units/Players/PlayerBase.h"
#include "game/Units/UnitEvents.h"
#include "game/Utils/Visual/PlayerAnchor.h"

namespace game {

class BattleGlobals;

// The player character of a battle scene; each battle scene has one active instance. Hits are accepted
// at most once per hurt interval and not while an invulnerability time runs.
class PlayerCore final : public PlayerBase, public PlayerAnchor, public engine::Injectable<PlayerCore> {
public:
    static constexpr std::string_view TypeName = "PlayerCore";

    // Seconds left of invulnerability (a revive sets it).
    float InvulnerabilityTime = 0;

    void Inject(game::PlayerBoosterEffectsHolder& holder, EquipmentModule& equipmentModule,
                IDefinitionsProvider& definitions, BattleGlobals& globals,
                engine::IPublisher<DamageReceiveEvent>& damageReceived,
                engine::IPublisher<PlayerStartDeathEvent>& startDeath, engine::Container& resolver,
                game::PassiveSkillsController* passiveSkills, ObjectPool* pool,
                std::vector<IPlayerEffectsProvider*> playerEffectsProviders);

    engine::Transform& AnchorTransform() override { return GetTransform(); }
    // False while the time since the last accepted hit is below the hurt interval (the battle setting
    // through the InvulnerabilityTimeAfterHit modifiers) or while invulnerable.
    bool GetDamage(float damageValue, int knockBackForce, bool isCritical, DamageType damageType,
                   std::string_view source, std::string_view unitDamageTag,
                   const BaseWeaponCharacteristics* weapon, engine::Ref<game::Unit> sourceUnit,
                   EquipType sourceWeaponSlot) override;
    // Publishes DamageReceiveEvent.
    void OnTakeDamage(const DamageParams& damage) override;
    // Sets the health dead and publishes PlayerStartDeathEvent.
    void SetDead() override;
    // Revives the health at the share `hpPercent` (the revive visual is the revive controller's).
    void Revive(float hpPercent);

    void Update() override;

    engine::RigidBody* RigidBody() const { return _rigidbody.Get(); }

    template <class V>
    void Visit(V& v) {
        PlayerBase::Visit(v);
        v("_rigidbody", _rigidbody);
        v("_spawnCharacter", _spawnCharacter);
        v("_tiltAngle", _tiltAngle);
        v("_tiltSpeedModifier", _tiltSpeedModifier);
        v("_rvoController", _rvoController);
        v("_levelCollider", _levelCollider);
        v("_invulnerabilityTime", InvulnerabilityTime);
    }

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    bool _spawnCharacter = true;
    // Degrees of roll while turning, and how much slower than the turn the roll follows.
    float _tiltAngle = 0;
    float _tiltSpeedModifier = 1;
    engine::Ref<engine::AvoidanceAgent> _rvoController;
    engine::Ref<engine::CapsuleCollider> _levelCollider;

    BattleGlobals* _globals = nullptr;
    engine::IPublisher<DamageReceiveEvent>* _damageReceived = nullptr;
    engine::IPublisher<PlayerStartDeathEvent>* _startDeath = nullptr;
    double _lastHitTime = -std::numeric_limits<double>::infinity();
};

}  // namespace game

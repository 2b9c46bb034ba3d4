#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/HealthFeedback.h"

namespace engine {
class Renderer;
}

namespace game {

class BattleGlobals;
class IDefinitionsProvider;
class WeaponPartTiersGroup;

// The effects a weapon group shows on a unit instead of the default ones.
struct WeaponSpecificEffects {
    // The id of the weapon group.
    std::string WeaponGroup;
    // Empty: the default templates.
    std::vector<engine::Ref<engine::SceneObject>> HitEffects;
    std::vector<engine::Ref<engine::SceneObject>> DeathEffects;
    bool HasDeathColor = false;
    engine::Color DeathColor;

    template <class V>
    void Visit(V& v) {
        v("WeaponGroup", WeaponGroup);
        v("HitEffects", HitEffects);
        v("DeathEffects", DeathEffects);
        v("HasDeathColor", HasDeathColor);
        v("DeathColor", DeathColor);
    }
};

// A unit's pooled hit, spawn and death effects, placed where this component's parent is. Hit and
// after-death effects share one rate limit (the battle's minimal interval of unscaled time); death,
// brutal and acid effects are never dropped.
class UnitEffectPlayer : public engine::Component,
                         public engine::Injectable<UnitEffectPlayer>,
                         public IEffectPlayerForHealth {
public:
    static constexpr std::string_view TypeName = "UnitEffectPlayer";
    // Seconds of the death tint.
    static constexpr float DeathColorDuration = 0.3f;

    engine::Ref<engine::SceneObject> _body;
    std::vector<engine::Ref<engine::SceneObject>> _hitEffectTemplates;
    std::vector<engine::Ref<engine::SceneObject>> _spawnTemplates;
    std::vector<engine::Ref<engine::SceneObject>> _brutalHitEffect;
    std::vector<engine::Ref<engine::SceneObject>> _acidHitEffectTemplates;
    std::vector<engine::Ref<engine::SceneObject>> _deathEffect;
    std::vector<engine::Ref<engine::SceneObject>> _afterDeathEffect;
    std::vector<WeaponSpecificEffects> _weaponEffects;

    void Inject(BattleGlobals* globals, IDefinitionsProvider* definitions) {
        _globals = globals;
        _definitions = definitions;
    }

    void PlayHitEffect(ObjectPool* pool, const BaseWeaponCharacteristics* weapon) override;
    void PlayBrutalHitEffect(ObjectPool* pool) override;
    void PlayAcidHitEffect(ObjectPool* pool) override;
    void PlayDeathEffect(ObjectPool* pool, const BaseWeaponCharacteristics* weapon) override;
    void PlayAfterDeathEffect(ObjectPool* pool) override;
    // A random spawn template placed at the parent's pose; null without templates.
    engine::SceneObject* PlaySpawnEffect(ObjectPool* pool);
    // Shows the body again in its original colour.
    void Enable();

    void Awake() override;

    template <class V>
    void Visit(V& v) {
        v("_body", _body);
        v("_hitEffectTemplates", _hitEffectTemplates);
        v("_spawnTemplates", _spawnTemplates);
        v("_brutalHitEffect", _brutalHitEffect);
        v("_acidHitEffectTemplates", _acidHitEffectTemplates);
        v("_deathEffect", _deathEffect);
        v("_afterDeathEffect", _afterDeathEffect);
        v("_weaponEffects", _weaponEffects);
    }

private:
    const WeaponSpecificEffects* FindWeaponEffects(const BaseWeaponCharacteristics* weapon) const;
    // Null when rate-limited away or without templates.
    engine::SceneObject* Create(ObjectPool* pool,
                                const std::vector<engine::Ref<engine::SceneObject>>& templates,
                                bool rateLimited);

    BattleGlobals* _globals = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    engine::Ref<engine::Renderer> _renderer;
    engine::Color _originalColor;
    double _lastTimeHitPlayed = -1e300;
};

}  // namespace game

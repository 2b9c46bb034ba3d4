/*
 * Places pooled effect instances for a unit's hits, deaths and appearance, and controls how its
 * body looks. The Play methods choose a template list, some preferring the one of the weapon's
 * group, and hand it to Create, which applies the rate limit, picks a template and poses the
 * instance. Awake records the renderer and its colour, and Enable relies on both to undo a death
 * tint or a hidden body.
 */
#include "game/Battle/Units/UnitEffectPlayer.h"

#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/BattleGlobals.h"
#include "game/Data/Idle/Parts/WeaponPartTiersGroup.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void UnitEffectPlayer::Awake() {
    engine::SceneObject* body = _body.Get();
    engine::Renderer* renderer = body ? body->GetComponentInChildren<engine::Renderer>(true) : nullptr;
    _renderer = renderer;
    if (!renderer) return;
    // Read before a death tint can change it; this is the value Enable writes back.
    if (engine::MaterialPtr material = renderer->GetMaterial()) _originalColor = material->GetMainColor();
}

void UnitEffectPlayer::Enable() {
    if (engine::SceneObject* body = _body.Get()) body->SetActive(true);
    if (engine::Renderer* renderer = _renderer.Get()) {
        if (engine::MaterialPtr material = renderer->GetMaterial()) material->SetMainColor(_originalColor);
    }
}

const WeaponSpecificEffects* UnitEffectPlayer::FindWeaponEffects(
    const BaseWeaponCharacteristics* weapon) const {
    if (!weapon || !_definitions) return nullptr;
    // The first matching entry wins, so a weapon found in two listed groups takes the effects of
    // the earlier one. An id the definitions do not know is passed over.
    for (const WeaponSpecificEffects& effects : _weaponEffects) {
        WeaponPartTiersGroup* group = nullptr;
        if (_definitions->TryGet(effects.WeaponGroup, group) && group->ContainsWeapon(weapon))
            return &effects;
    }
    return nullptr;
}

engine::SceneObject* UnitEffectPlayer::Create(ObjectPool* pool,
                                              const std::vector<engine::Ref<engine::SceneObject>>& templates,
                                              bool rateLimited) {
    if (rateLimited) {
        const double now = engine::Time::UnscaledTime();
        const double interval = _globals ? _globals->minimalIntervalBetweenHitEffects : 0.0;
        if (now - _lastTimeHitPlayed < interval) return nullptr;
        // Stamped before the template and pool checks, so a call that shows nothing also uses up
        // the interval. With an interval of 0.1, a call at 5.00 passes, one at 5.05 is dropped
        // without moving the stamp, and one at 5.12 passes.
        _lastTimeHitPlayed = now;
    }
    if (templates.empty() || !pool) return nullptr;
    // A choice of one takes no draw: an effect added to a unit's content leaves the battle's random
    // sequence, and so what the battle rolls after it, as it was.
    const std::size_t index =
        templates.size() == 1
            ? 0
            : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())));
    const engine::SceneObject* prototype = templates[index].Get();
    if (!prototype) return nullptr;
    engine::SceneObject& instance = pool->Get(prototype);
    // The pose is copied once, at the moment of the call; without a parent the component's own
    // pose serves.
    const engine::Transform* parent = GetTransform().Parent();
    const engine::Transform& pose = parent ? *parent : GetTransform();
    instance.GetTransform().SetPositionAndRotation(pose.Position(), pose.Rotation());
    return &instance;
}

void UnitEffectPlayer::PlayHitEffect(ObjectPool* pool, const BaseWeaponCharacteristics* weapon) {
    const WeaponSpecificEffects* match = FindWeaponEffects(weapon);
    const bool own = match && !match->HitEffects.empty();
    Create(pool, own ? match->HitEffects : _hitEffectTemplates, true);
}

void UnitEffectPlayer::PlayDeathEffect(ObjectPool* pool, const BaseWeaponCharacteristics* weapon) {
    const WeaponSpecificEffects* match = FindWeaponEffects(weapon);
    const bool own = match && !match->DeathEffects.empty();
    Create(pool, own ? match->DeathEffects : _deathEffect, false);
    engine::Renderer* renderer = _renderer.Get();
    // The tint does not depend on the effect list: a group with a death colour but no death
    // effects plays the default effect and still tints the body.
    if (!renderer || !match || !match->HasDeathColor) return;
    engine::MaterialPtr material = renderer->GetMaterial();
    if (!material) return;
    engine::TweenTo([material] { return material->GetMainColor(); },
                    [material](engine::Color color) { material->SetMainColor(color); }, match->DeathColor,
                    DeathColorDuration)
        .SetLink(GetObject());
}

void UnitEffectPlayer::PlayBrutalHitEffect(ObjectPool* pool) {
    // Without templates the body stays visible; otherwise it is hidden before the effect is placed
    // and stays so until Enable.
    if (_brutalHitEffect.empty()) return;
    if (engine::SceneObject* body = _body.Get()) body->SetActive(false);
    Create(pool, _brutalHitEffect, false);
}

void UnitEffectPlayer::PlayAcidHitEffect(ObjectPool* pool) {
    Create(pool, _acidHitEffectTemplates, false);
}

void UnitEffectPlayer::PlayAfterDeathEffect(ObjectPool* pool) {
    Create(pool, _afterDeathEffect, true);
}

// The one Play method that hands the instance back, so the caller can keep track of it.
engine::SceneObject* UnitEffectPlayer::PlaySpawnEffect(ObjectPool* pool) {
    return Create(pool, _spawnTemplates, false);
}

}  // namespace game

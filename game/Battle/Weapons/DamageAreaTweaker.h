#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaHub.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Utils/Event.h"

namespace game {

class IDefinitionsProvider;
class Unit;

// Resizes, shows and hides a damage area with its effect, and gives the units its hub damages the
// effects on hit. Switching off softly lets the effect linger, then fade, before it is hidden; a later
// soft switch-off replaces an earlier one. Main thread.
class DamageAreaTweaker : public engine::Component, public engine::Injectable<DamageAreaTweaker> {
public:
    static constexpr std::string_view TypeName = "DamageAreaTweaker";

    engine::Ref<DamageArea> _damageArea;
    engine::Ref<WeaponDamageAreaHub> _weaponDamageAreaHub;
    std::vector<EffectToApply> _effectsOnHit;
    engine::Ref<engine::SceneObject> _vfxContainer;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    // Seconds the effect lingers after a soft switch-off, then the seconds its particles get to fade.
    float _additionalVFXLifeTime = 0;
    float _vfxDecayTime = 0;
    bool _initOnAwake = false;

    DamageAreaTweaker();
    ~DamageAreaTweaker() override;

    // The definitions the effects on hit are found in (none: the effects stay unlinked and apply nothing).
    void Inject(IDefinitionsProvider* definitions) { _definitions = definitions; }

    WeaponDamageAreaHub* GetWeaponDamageAreaHub() const { return _weaponDamageAreaHub.Get(); }
    // Takes the effect's scale per unit of area size and follows the hub's damage; `token` (as well as
    // the component's destruction) ends soft switch-offs.
    void Init(engine::CancellationToken token = {});
    void SetDamageAreaSize(float value);
    void ChangeDamageAreaSize(float value);
    void SetEffectsOnHit(std::vector<EffectToApply> effects);
    // The area's object or the effect is active.
    bool IsActive() const;
    // Switches the area and its effect; switching off without force lets the effect linger and fade.
    engine::Task<void> SetActive(bool value, bool force);
    void OnAreaDealDamage(Unit& enemy, float damage);
    float CurrentAreaSize() const { return _currentAreaSize; }

    void Awake() override;
    // Ends a soft switch-off under way and stops following the hub.
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_damageArea", _damageArea);
        v("_weaponDamageAreaHub", _weaponDamageAreaHub);
        v("_effectsOnHit", _effectsOnHit);
        v("_vfxContainer", _vfxContainer);
        v("_particleSystem", _particleSystem);
        v("_additionalVFXLifeTime", _additionalVFXLifeTime);
        v("_vfxDecayTime", _vfxDecayTime);
        v("_initOnAwake", _initOnAwake);
    }

private:
    void LinkEffects();

    IDefinitionsProvider* _definitions = nullptr;
    float _currentAreaSize = 0;
    float _vfxSizeRatio = 1;
    std::unique_ptr<engine::CancellationTokenSource> _effectCts;
    engine::CancellationToken _token;
    Event<Unit&, float>::Subscription _dealDamageSubscription;
};

}  // namespace game

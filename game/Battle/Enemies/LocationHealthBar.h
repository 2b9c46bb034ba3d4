#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Utils/Event.h"

namespace game {

class Health;

// The bar over an enemy: a health fill with a trailing white fill, a shield fill with its limit, a
// trailing damaged-shield fill and a scrolling regeneration strip. Every fill is a renderer whose
// "_Fill" property (0..1) is set through a property block. The view shows for a moment after every
// change of health.
class LocationHealthBar : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LocationHealthBar";

    engine::Ref<Enemy> _unit;
    engine::Ref<engine::SceneObject> _view;
    engine::Ref<engine::Renderer> _healthBarRenderer;
    engine::Ref<engine::Renderer> _whiteHealthBarRenderer;
    engine::Ref<engine::SceneObject> shieldsView;
    engine::Ref<engine::Renderer> shieldBarRenderer;
    engine::Ref<engine::Renderer> damagedShieldBarRenderer;
    engine::Ref<engine::Renderer> limitShieldBarRenderer;
    engine::Ref<engine::Renderer> regenerationRenderer;
    float regenOffsetSpeed = 0;
    float _delayWhiteBar = 0;
    float timeToShowHealthBarAfterChange = 1;

    // Leaves the previous health, joins `health` (which must outlive the bar's use of it or be left
    // first) and shows its present state.
    LocationHealthBar& ConnectToUnitHealth(Health& health);
    // Connects to the enemy's health; nothing happens for an enemy without one.
    void Activate(Enemy& enemy);
    void SetActive();
    void SetBar(float current, float max);
    void SetShields(float value, float max);
    void Disable();

    float ShieldsScaleValue() const { return _shieldsScaleValue; }
    void SetShieldsScaleValue(float value) { _shieldsScaleValue = _shieldPercentage * value; }
    // What the fills show now (for views and tests).
    float HealthFill() const { return _healthFill; }
    float WhiteFill() const { return _whiteFill; }
    float ShieldFill() const { return _shieldFill; }
    float DamagedShieldFill() const { return _damagedShieldFill; }
    bool IsRestoringShields() const { return _isRestoringShields; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_unit", _unit);
        v("_view", _view);
        v("_healthBarRenderer", _healthBarRenderer);
        v("_whiteHealthBarRenderer", _whiteHealthBarRenderer);
        v("shieldsView", shieldsView);
        v("shieldBarRenderer", shieldBarRenderer);
        v("damagedShieldBarRenderer", damagedShieldBarRenderer);
        v("limitShieldBarRenderer", limitShieldBarRenderer);
        v("regenerationRenderer", regenerationRenderer);
        v("regenOffsetSpeed", regenOffsetSpeed);
        v("_delayWhiteBar", _delayWhiteBar);
        v("timeToShowHealthBarAfterChange", timeToShowHealthBarAfterChange);
    }

private:
    void OnHealthChanged(float current, float max, float change);
    void OnShieldsChanged(float current, float max, float changed, bool firstTime);
    void OnShieldsRemoved();
    void LeaveHealth();
    void Trail(float& fill, float target, float& timer, engine::Renderer* renderer, float dt);
    void SetFill(engine::Renderer* renderer, float value);
    static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);

    int _fillParameterHash = 0;
    Health* _health = nullptr;
    float _scaledValue = 0;
    float _timer = 0;
    float _timeToShow = 0;
    float _shieldsScaleValue = 0;
    float _shieldTimer = 0;
    bool _isRestoringShields = false;
    float _shieldPercentage = 0;

    float _healthFill = 0;
    float _whiteFill = 0;
    float _shieldFill = 0;
    float _damagedShieldFill = 0;
    float _regenOffset = 0;
    engine::MaterialPropertyBlock _block;  // reused, so setting a fill allocates nothing once warm
    Event<IEnemy&>::Subscription _spawnSubscription;
    Event<float, float, float>::Subscription _valueChanged;
    Event<>::Subscription _startDie;
    Event<>::Subscription _died;
    Event<float, float>::Subscription _shieldsAdded;
    Event<float, float, float, bool>::Subscription _shieldsChanged;
    Event<>::Subscription _shieldsRemoved;
    Event<float, float>::Subscription _maxChanged;
};

}  // namespace game

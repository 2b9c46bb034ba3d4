/*
 * Draws an enemy's health and shields as fills and keeps them current through subscriptions to its
 * Health. Each spawn of the enemy reconnects the bar and sets all fills to the present values.
 * Later changes move the main fills at once, while LateUpdate lets the white and damaged-shield
 * fills catch up after a delay. Update hides the view again when its display time runs out.
 */
#include "game/Battle/Enemies/LocationHealthBar.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Vectors.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/Health.h"

namespace game {

void LocationHealthBar::Awake() {
    _fillParameterHash = engine::Shader::PropertyToID("_Fill");
    // A bar nested from its own template cannot name its enemy; it takes the one it sits under.
    if (!_unit.IsAlive()) _unit = GetComponentInParent<Enemy>(true);
    if (Enemy* enemy = _unit.Get()) {
        Show(_view, false);
        _spawnSubscription =
            enemy->OnSpawn.Subscribe([this](IEnemy& spawned) { Activate(static_cast<Enemy&>(spawned)); });
    }
}

void LocationHealthBar::OnEnable() {
    Show(_view, false);
}

LocationHealthBar& LocationHealthBar::ConnectToUnitHealth(Health& health) {
    // The old subscriptions must end first, or the previous health could go on driving this bar.
    LeaveHealth();
    _health = &health;
    _valueChanged = health.OnValueChanged.Subscribe(
        [this](float current, float max, float change) { OnHealthChanged(current, max, change); });
    _startDie = health.OnStartDie.Subscribe([this] { Disable(); });
    _died = health.OnDied.Subscribe([this] { Disable(); });
    _shieldsAdded =
        health.OnShieldsAdded.Subscribe([this](float value, float max) { SetShields(value, max); });
    _shieldsChanged =
        health.OnShieldsChanged.Subscribe([this](float current, float max, float changed, bool firstTime) {
            OnShieldsChanged(current, max, changed, firstTime);
        });
    _shieldsRemoved = health.OnShieldsRemoved.Subscribe([this] { OnShieldsRemoved(); });
    _maxChanged =
        health.OnMaxValueChanged.Subscribe([this](float current, float max) { SetBar(current, max); });
    // Each maximum first: reading it brings its value up to a changed maximum.
    const float maxValue = health.MaxValue();
    SetBar(health.Value(), maxValue);
    const float maxShields = health.ShieldsMaxValue();
    SetShields(health.ShieldsValue(), maxShields);
    // Disable switches the object off when the unit dies, so a bar reused at the next spawn has to
    // be switched on again.
    GetObject().SetActive(true);
    return *this;
}

void LocationHealthBar::Activate(Enemy& enemy) {
    if (Health* health = enemy.Health()) ConnectToUnitHealth(*health);
}

void LocationHealthBar::SetActive() {
    Show(_view, true);
}

// Sets both fills together, so nothing trails: 30 of 120 puts both at 0.25. The view's visibility
// is left alone.
void LocationHealthBar::SetBar(float current, float max) {
    // A unit without a maximum shows an empty bar rather than a NaN fill.
    _scaledValue = max > 0 ? current / max : 0;
    _healthFill = _scaledValue;
    _whiteFill = _scaledValue;
    SetFill(_healthBarRenderer.Get(), _healthFill);
    SetFill(_whiteHealthBarRenderer.Get(), _whiteFill);
}

void LocationHealthBar::OnHealthChanged(float current, float max, float change) {
    if (change == 0) return;
    // Every real change starts the display time afresh, so a run of quick hits keeps the view up.
    _timeToShow = timeToShowHealthBarAfterChange;
    Show(_view, true);
    _scaledValue = max > 0 ? current / max : 0;
    // The white fill is left behind on purpose. Falling from 100 to 60 of 100 puts this fill at
    // 0.6 while the white one stays at 1 for Trail to lower.
    _healthFill = _scaledValue;
    SetFill(_healthBarRenderer.Get(), _healthFill);
    // Healed to full: the trailing fill has nothing to trail.
    if (_scaledValue == 1) {
        _whiteFill = _scaledValue;
        SetFill(_whiteHealthBarRenderer.Get(), _whiteFill);
    }
}

// Shields are drawn on the health bar's scale. With a health maximum of 200 and 25 of 50 shields,
// the share is 0.25, which the limit fill shows, and the shield fill is 0.25 * 0.5 = 0.125.
// Without a connected health the last share is kept.
void LocationHealthBar::SetShields(float value, float max) {
    if (_health) {
        const float healthMax = _health->MaxValue();
        _shieldPercentage = healthMax > 0 ? _health->ShieldsMaxValue() / healthMax : 0;
    }
    _shieldsScaleValue = _shieldPercentage * (max > 0 ? value / max : 0);
    SetFill(limitShieldBarRenderer.Get(), _shieldPercentage);
    _shieldFill = _shieldsScaleValue;
    _damagedShieldFill = _shieldsScaleValue;
    SetFill(shieldBarRenderer.Get(), _shieldFill);
    if (engine::Renderer* regen = regenerationRenderer.Get()) {
        SetFill(regen, _shieldsScaleValue);
        regen->GetObject().SetActive(false);
    }
    SetFill(damagedShieldBarRenderer.Get(), _damagedShieldFill);
    Show(shieldsView, max > 0);
}

void LocationHealthBar::OnShieldsChanged(float current, float max, float changed, bool firstTime) {
    if (max <= 0 || firstTime) Show(shieldsView, true);
    // Set before the early return below, so a report with no change also stops the regeneration
    // strip.
    _isRestoringShields = changed > 0 && !firstTime;
    if (changed == 0) return;
    _shieldsScaleValue = max > 0 ? current / max * _shieldPercentage : 0;
    _shieldFill = _shieldsScaleValue;
    SetFill(shieldBarRenderer.Get(), _shieldFill);
    SetFill(regenerationRenderer.Get(), _shieldsScaleValue);
    // Reached only when full shields equal the health maximum. Full shields with a share of 0.25
    // give 0.25, and the damaged fill then catches up through Trail.
    if (_shieldsScaleValue == 1) {
        _damagedShieldFill = _shieldsScaleValue;
        SetFill(damagedShieldBarRenderer.Get(), _damagedShieldFill);
    }
}

void LocationHealthBar::OnShieldsRemoved() {
    Show(shieldsView, false);
    _isRestoringShields = false;
    if (engine::Renderer* regen = regenerationRenderer.Get()) regen->GetObject().SetActive(false);
}

void LocationHealthBar::Disable() {
    GetObject().SetActive(false);
}

void LocationHealthBar::Update() {
    if (_timeToShow <= 0) return;
    _timeToShow -= static_cast<float>(engine::Time::DeltaTime());
    if (_timeToShow <= 0) Show(_view, false);
}

void LocationHealthBar::LateUpdate() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // Both trails use the same delay but separate timers, so a health hit does not hold up the
    // shield trail.
    Trail(_whiteFill, _scaledValue, _timer, _whiteHealthBarRenderer.Get(), dt);
    Trail(_damagedShieldFill, _shieldsScaleValue, _shieldTimer, damagedShieldBarRenderer.Get(), dt);
    engine::Renderer* regen = regenerationRenderer.Get();
    if (!regen) return;
    if (_isRestoringShields) {
        regen->GetObject().SetActive(true);
        _regenOffset -= regenOffsetSpeed * dt;
        // Whole texture widths are the same picture; wrapping keeps the offset precise.
        _regenOffset -= std::floor(_regenOffset);
        if (engine::MaterialPtr material = regen->GetMaterial()) {
            material->SetMainTextureOffset(engine::Vector2(_regenOffset, 0));
        }
    } else {
        regen->GetObject().SetActive(false);
    }
}

// Waits out the delay, then moves the fill towards the target. The timer returns to 0 only when
// the two are equal, so a further hit during a trail does not bring a new delay. Past the delay,
// with dt 0.1, a fill of 0.6 and a target of 0.45, one frame gives 0.5 and the next lands on 0.45.
void LocationHealthBar::Trail(float& fill, float target, float& timer, engine::Renderer* renderer, float dt) {
    // A full bar needs no trail: OnHealthChanged and OnShieldsChanged write the trailing fill
    // themselves when the value reaches 1.
    if (target == 1) return;
    if (fill == target) {
        timer = 0;
        return;
    }
    timer += dt;
    if (timer < _delayWhiteBar) return;
    // One whole bar per second.
    if (std::abs(target - fill) <= dt) {
        fill = target;
    } else {
        fill += target > fill ? dt : -dt;
    }
    SetFill(renderer, fill);
}

void LocationHealthBar::SetFill(engine::Renderer* renderer, float value) {
    if (!renderer) return;
    // One block serves all the renderers, so each renderer's own properties are read into it
    // first; otherwise values left from the previous renderer would be applied to this one.
    renderer->GetPropertyBlock(_block);
    _block.SetFloat(_fillParameterHash, value);
    renderer->SetPropertyBlock(_block);
}

void LocationHealthBar::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void LocationHealthBar::LeaveHealth() {
    _valueChanged.Dispose();
    _startDie.Dispose();
    _died.Dispose();
    _shieldsAdded.Dispose();
    _shieldsChanged.Dispose();
    _shieldsRemoved.Dispose();
    _maxChanged.Dispose();
    _health = nullptr;
}

// The callbacks capture this bar, so both the health's subscriptions and the spawn subscription
// must end before it goes.
void LocationHealthBar::OnDestroy() {
    LeaveHealth();
    _spawnSubscription.Dispose();
}

}  // namespace game

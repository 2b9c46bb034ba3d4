/*
 * Runs the cycle of a pickup: armed, taken, hidden, counting down, armed again. Start hands the
 * collider a callback to ActivateBooster, which runs the derived class's action, disarms the
 * pickup and calls StartRearm while activations are left. Step, driven by Update, then counts
 * _timeLeft down until EndCountdown arms the pickup again through TryActivate. The armed state
 * itself lives in the collider, while _rearming marks a running countdown.
 */
#include "game/Battle/LocationObjects/LocationObject.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/LocationObjects/LocationObjectCollider.h"
#include "game/Utils/Pool/IPrototypeProvider.h"

namespace game {

bool LocationObject::TimerSettings::Validate() const {
    if (spawnTimer && (font.empty() || fontSize < 1 || !spawnParent)) return false;
    if (useRadialProgress && (!fIllProgressRenderer || fillProgressTexture.empty())) return false;
    return true;
}

void LocationObject::Start() {
    if (LocationObjectCollider* collider = _collider.Get())
        collider->Initialize([this](PlayerCore& player) { ActivateBooster(player); });
    // Initialize has already armed the collider, but this pass also hides timer displays left
    // visible in the scene; TryActivate then arms the pickup and counts its first life.
    Deactivate();
    TryActivate();
}

bool LocationObject::IsArmed() const {
    const LocationObjectCollider* collider = _collider.Get();
    return collider && collider->IsActive();
}

void LocationObject::TryActivate() {
    if (engine::Transform* body = _body.Get()) body->GetObject().SetActive(true);
    if (LocationObjectCollider* collider = _collider.Get()) collider->Activate();
    ++_count;
}

void LocationObject::Deactivate() {
    if (timerSettings.spawnTimer) {
        if (engine::Transform* parent = timerSettings.spawnParent.Get()) parent->GetObject().SetActive(false);
    }
    if (timerSettings.useRadialProgress) {
        if (engine::Renderer* fill = timerSettings.fIllProgressRenderer.Get())
            fill->GetObject().SetActive(false);
    }
    if (engine::Transform* body = _body.Get()) body->GetObject().SetActive(false);
    if (LocationObjectCollider* collider = _collider.Get()) collider->Deactivate();
}

void LocationObject::ActivateBooster(PlayerCore& player) {
    if (!_activateEffectTemplate.empty() && _prototypes) {
        if (engine::SceneObject* prototype =
                _prototypes->LoadPrototype(_activateEffectTemplate, engine::TypeIdOf<engine::Transform>())) {
            // The effect hangs on this object and not on _body, which Deactivate hides right after
            // the action.
            engine::SceneObject& effect = engine::Instantiate(*prototype, &GetTransform(), false);
            engine::Destroy(effect, 2.5);
        }
    }
    ActivateAction(player);
    // Disarming must come before StartRearm, which shows the timer parent and fill that Deactivate
    // hides.
    Deactivate();
    // _count is the number of armings, the one in Start included. With _activationCount 3 it is 1,
    // 2 and 3 at successive pickups, so the first two re-arm and the third is the last. A limit of
    // 0 or 1 still gives one pickup.
    if (_activationCount < 0 || _count < _activationCount) StartRearm();
}

void LocationObject::StartRearm() {
    _rearming = true;
    _justStarted = true;
    _timeLeft = static_cast<float>(_delay);
    // Decided once per countdown: one incomplete setting turns off both displays, but the
    // countdown still runs and re-arms.
    _display = (timerSettings.spawnTimer || timerSettings.useRadialProgress) && timerSettings.Validate();
    if (!_display) return;
    if (timerSettings.spawnTimer) {
        engine::Transform* parent = timerSettings.spawnParent.Get();
        parent->GetObject().SetActive(true);
        if (!_timerObj) {
            engine::SceneObject& text = engine::SceneObject::Create("Timer");
            text.GetTransform().SetParent(parent, false);
            auto& renderer = text.AddComponent<engine::TextRenderer>();
            renderer.SetFont(timerSettings.font);
            renderer.SetFontSize(static_cast<float>(timerSettings.fontSize));
            renderer.SetColor(timerSettings.textColor);
            renderer.SetAlignment(engine::TextAlignment::Center);
            _timerObj = renderer;
        }
    }
    if (timerSettings.useRadialProgress) timerSettings.fIllProgressRenderer->GetObject().SetActive(true);
    ShowCountdown();
}

void LocationObject::ShowCountdown() {
    if (!_display) return;
    if (timerSettings.spawnTimer) {
        if (engine::TextRenderer* text = _timerObj.Get()) text->SetText(TimerText());
    }
    if (timerSettings.useRadialProgress) {
        if (engine::Renderer* fill = timerSettings.fIllProgressRenderer.Get()) {
            // With a _delay of 10 and 7.5 seconds left the fill is 0.25; a zero _delay counts as
            // full, which avoids dividing by zero.
            engine::MaterialPropertyBlock block;
            block.SetFloat(
                "_Fill",
                _delay > 0 ? (static_cast<float>(_delay) - _timeLeft) / static_cast<float>(_delay) : 1);
            fill->SetPropertyBlock(block);
        }
    }
}

void LocationObject::EndCountdown() {
    _rearming = false;
    if (_display) {
        if (timerSettings.spawnTimer) timerSettings.spawnParent->GetObject().SetActive(false);
        if (timerSettings.useRadialProgress) timerSettings.fIllProgressRenderer->GetObject().SetActive(false);
    }
    TryActivate();
}

std::string LocationObject::TimerText() const {
    if (!_rearming || !_display || !timerSettings.spawnTimer) return {};
    // Rounding up shows 3 for 2.1 seconds left, and never 0 while time remains.
    return std::to_string(static_cast<long long>(std::ceil(_timeLeft)));
}

void LocationObject::Update() {
    DropItem::Update();
    Step(static_cast<float>(engine::Time::DeltaTime()));
}

void LocationObject::Step(float deltaTime) {
    // The spin waits for the drop to finish; the countdown below does not.
    if (!isDropping) {
        if (engine::Transform* body = _body.Get()) {
            engine::Vector3 angles = body->LocalEulerAngles();
            angles.y += _rotationSpeed * deltaTime;
            body->SetLocalEulerAngles(angles);
        }
    }
    if (!_rearming) return;
    // The countdown shows its full time for the frame of the activation.
    if (std::exchange(_justStarted, false)) return;
    // With a _delay of 2 and frames of 0.5 seconds, the first Step is skipped, the next three
    // leave 1.5, 1 and 0.5, and the fifth reaches 0 and re-arms.
    _timeLeft -= deltaTime;
    if (_timeLeft > 0) {
        ShowCountdown();
    } else {
        EndCountdown();
    }
}

}  // namespace game

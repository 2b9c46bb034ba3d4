#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Drops/DropItem.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class IPrototypeProvider;
class LocationObjectCollider;
class PlayerCore;

// A pickup on the battlefield: its body spins while armed; the player coming close fires its action,
// hides it, and it re-arms after _delay seconds (with an optional countdown text and radial fill) while
// it has activations left (_activationCount, negative: unlimited).
class LocationObject : public DropItem {
public:
    struct TimerSettings {
        bool spawnTimer = false;
        bool useRadialProgress = false;
        std::string font;
        std::int32_t fontSize = 0;
        engine::Color textColor{1, 1, 1, 1};
        engine::Ref<engine::Transform> spawnParent;
        engine::Ref<engine::Renderer> fIllProgressRenderer;
        std::string fillProgressTexture;

        // False when a display is asked for without what it needs.
        bool Validate() const;

        template <class V>
        void Visit(V& v) {
            v("spawnTimer", spawnTimer);
            v("useRadialProgress", useRadialProgress);
            v("font", font);
            v("fontSize", fontSize);
            v("textColor", textColor);
            v("spawnParent", spawnParent);
            v("fIllProgressRenderer", fIllProgressRenderer);
            v("fillProgressTexture", fillProgressTexture);
        }
    };

    virtual void ActivateAction(PlayerCore& player) = 0;
    LocationObjectCollider* ObjectCollider() const { return _collider.Get(); }

    // The collider's callback.
    void ActivateBooster(PlayerCore& player);
    void TryActivate();
    void Deactivate();

    std::int32_t Count() const { return _count; }
    bool IsArmed() const;
    bool IsRearming() const { return _rearming; }
    // The countdown text shown, empty when none is.
    std::string TimerText() const;

    void Start() override;
    void Update() override;
    // One frame of the spin and the re-arm countdown.
    void Step(float deltaTime);

    template <class V>
    void Visit(V& v) {
        v("_collider", _collider);
        v("_body", _body);
        v("_activateEffectTemplate", _activateEffectTemplate);
        v("_delay", _delay);
        v("_activationCount", _activationCount);
        v("_rotationSpeed", _rotationSpeed);
        v("timerSettings", timerSettings);
    }

    engine::Ref<LocationObjectCollider> _collider;
    engine::Ref<engine::Transform> _body;
    std::string _activateEffectTemplate;
    std::int32_t _delay = 0;
    std::int32_t _activationCount = -1;
    float _rotationSpeed = 50;
    TimerSettings timerSettings;

protected:
    void SetPrototypes(IPrototypeProvider* prototypes) { _prototypes = prototypes; }

private:
    void StartRearm();
    void ShowCountdown();
    void EndCountdown();

    std::int32_t _count = 0;
    engine::Ref<engine::TextRenderer> _timerObj;
    IPrototypeProvider* _prototypes = nullptr;
    bool _rearming = false;
    bool _justStarted = false;
    bool _display = false;
    float _timeLeft = 0;
};

}  // namespace game

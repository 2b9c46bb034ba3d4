#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"
#include "engine/vfx/FollowTarget.h"
#include "game/Battle/VFX/WorldIndication/WorldNotificationSettings.h"

namespace game {

// One floating number over a unit: it rises and scales with its settings, faces the camera's heading
// and ends after its lifetime, running the set-up's callback. Damage numbers of one owner add up
// through UpdateCount, each addition keeping it on screen a while longer.
class WorldNotificationObj : public engine::Component {
public:
    static constexpr std::string_view TypeName = "WorldNotificationObj";
    static constexpr float OffsetRotationY = 45;  // degrees

    struct SetupData {
        WorldNotificationSettings Settings;
        engine::Ref<engine::Transform> Owner;
        std::string Prefix;
        std::string Postfix;
        std::optional<float> Count;
        engine::SpritePtr Sprite;
        bool RoundValue = false;
        std::function<void()> Callback;
    };

    engine::Ref<engine::SpriteRenderer> _img;
    engine::Ref<engine::TextRenderer> _text;
    engine::Ref<engine::Renderer> _meshRenderer;
    engine::Ref<engine::FollowTarget> _followTarget;

    void Setup(SetupData data);
    void UpdateCount(float toAddCount);
    void SetPosition();
    void SetContent();
    void Animate();
    void Enable();
    void Disable();

    const std::string& Text() const;
    std::optional<float> Count() const { return _currData.Count; }
    float RemainingLifetime() const { return _remainingLifetime; }
    bool IsShown() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_img", _img);
        v("_text", _text);
        v("_meshRenderer", _meshRenderer);
        v("_followTarget", _followTarget);
    }

private:
    void End();

    float _rotationY = 0;
    SetupData _currData;
    engine::Ref<engine::Transform> _cameraTransform;
    engine::Sequence _sequence;
    float _remainingLifetime = 0;
    // False once the renderers were seen disabled, or after Disable; Enable sets it.
    bool _maybeShown = true;
    std::string _textBuffer;  // kept so rebuilding the text reuses its storage
};

}  // namespace game

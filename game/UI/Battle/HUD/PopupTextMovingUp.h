#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class ILocalizationManager;
class ObjectPool;

// A small text that floats up from its parent, fading in and out, and goes back to the object pool when
// it is done (the HUD's "+N" gains, the wave numbers).
class PopupTextMovingUp : public engine::Component, public engine::Injectable<PopupTextMovingUp> {
public:
    static constexpr std::string_view TypeName = "PopupTextMovingUp";

    float _moveDuration = 0.7f;
    float _moveSpeed = 17.5f;
    float _fadeInDuration = 0.4f;
    float _fadeOutDuration = 0.6f;
    engine::Ref<engine::Text> _text;
    std::string _format;
    std::optional<std::string> _localizedFormatKey;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // Both may be missing: the text is shown without its format, and the pop-up stays out of the pool.
    void Inject(ILocalizationManager* localizationManager, ObjectPool* pool);

    // The shown text: `text` as argument 0 of the format when the format has a numbered placeholder,
    // else `text` itself. A given picture replaces the image's.
    void Initialize(std::string_view text, const engine::SpritePtr& picture);
    void Show();
    void OnDestroy() override;

    const engine::Sequence& Animation() const { return _animation; }

    template <class V>
    void Visit(V& v) {
        v("_moveDuration", _moveDuration);
        v("_moveSpeed", _moveSpeed);
        v("_fadeInDuration", _fadeInDuration);
        v("_fadeOutDuration", _fadeOutDuration);
        v("_text", _text);
        v("_format", _format);
        v("_localizedFormatKey", _localizedFormatKey);
        v("_image", _image);
        v("_canvasGroup", _canvasGroup);
    }

private:
    void SetAlpha(float alpha);
    float Alpha() const;

    ILocalizationManager* _localizationManager = nullptr;
    ObjectPool* _pool = nullptr;
    engine::Sequence _animation;
    std::string _shown;
};

}  // namespace game

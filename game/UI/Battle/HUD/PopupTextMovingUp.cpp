/*
 * Fills a label and optional picture, then plays one rise with a fade in and a fade out, after
 * which the object is released to its pool or just deactivated. Initialize sets the content and
 * Show restarts position, alpha and animation, so a reused object needs both calls. The fades go
 * through SetAlpha and Alpha, which must pick the same target.
 */
#include "game/UI/Battle/HUD/PopupTextMovingUp.h"

#include <cctype>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

// A placeholder made of digits in braces, such as {0}.
bool HasNumberedPlaceholder(std::string_view format) {
    // The search resumes right after each brace, so "{{0}" still matches at its second brace. "{}"
    // fails for lack of a digit, "{0:N}" because a colon follows the digit, and "{12" because the
    // text ends first.
    for (std::size_t open = format.find('{'); open != std::string_view::npos;
         open = format.find('{', open + 1)) {
        std::size_t i = open + 1;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
        if (i > open + 1 && i < format.size() && format[i] == '}') return true;
    }
    return false;
}

}  // namespace

void PopupTextMovingUp::Inject(ILocalizationManager* localizationManager, ObjectPool* pool) {
    _localizationManager = localizationManager;
    _pool = pool;
}

void PopupTextMovingUp::Initialize(std::string_view text, const engine::SpritePtr& picture) {
    engine::Text* label = _text.Get();
    if (!label) return;
    std::string_view format = _format;
    // Declared outside the branch because format may become a view into it and is read further
    // down.
    std::string localized;
    // A localized format replaces _format entirely, even when it comes back empty; the text is
    // then shown by itself.
    if (_localizedFormatKey && _localizationManager) {
        localized = _localizationManager->Localize(*_localizedFormatKey);
        format = localized;
    }
    if (!format.empty() && HasNumberedPlaceholder(format)) {
        _shown = StringFormat::Format(format, {FormatArg(text)});
        label->SetText(_shown);
    } else {
        label->SetText(text);
    }
    if (engine::Image* image = _image.Get(); image && picture) image->SetSprite(picture);
}

void PopupTextMovingUp::Show() {
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(engine::Vector3(0.0f));
    SetAlpha(0);
    GetObject().SetActive(true);
    // An earlier run must stop here, or it would go on moving and fading the same object and could
    // release it in the middle of the new showing.
    _animation.Kill();
    // Speed is in local units per second: with the defaults, 0.7 * 17.5 gives a rise of 12.25, and
    // the fade-out starts at 0.7 - 0.6 = 0.1 s.
    const float rise = _moveDuration * _moveSpeed;
    // The fade-out ends with the move; overlapping fades (short moves) are left to the tweens.
    const float fadeOutAt = _moveDuration - _fadeOutDuration;
    auto alpha = [this] { return Alpha(); };
    auto setAlpha = [this](float value) { SetAlpha(value); };
    _animation = engine::Sequence::Create(this);
    _animation
        .Insert(0, engine::TweenLocalMoveY(transform, rise, _moveDuration).SetEase(engine::Ease::Linear))
        .Insert(0, engine::TweenTo<float>(alpha, setAlpha, 1.0f, _fadeInDuration))
        .Insert(fadeOutAt > 0 ? fadeOutAt : 0.0f,
                engine::TweenTo<float>(alpha, setAlpha, 0.0f, _fadeOutDuration))
        .SetLink(GetObject())
        .OnComplete([this] {
            if (_pool) {
                _pool->Release(static_cast<engine::Component*>(this));
            } else {
                GetObject().SetActive(false);
            }
        });
}

void PopupTextMovingUp::OnDestroy() {
    _animation.Kill();
}

void PopupTextMovingUp::SetAlpha(float alpha) {
    // A canvas group takes precedence over the label; with the label alone, a picture is not
    // faded.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(alpha);
    } else if (engine::Text* label = _text.Get()) {
        engine::Color color = label->GetColor();
        color.a = alpha;
        label->SetColor(color);
    }
}

float PopupTextMovingUp::Alpha() const {
    if (const engine::CanvasGroup* group = _canvasGroup.Get()) return group->Alpha();
    if (const engine::Text* label = _text.Get()) return label->GetColor().a;
    // With neither target the fades have no effect, but the move still runs and completes.
    return 0;
}

}  // namespace game

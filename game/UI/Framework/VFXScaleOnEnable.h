/*
 * Fits a particle effect to the size of its rectangle. Awake remembers the effect's own scale and
 * the rectangle, and OnEnable multiplies that remembered scale by the size ratio. Because it
 * starts from the remembered scale and not the current one, repeated activations do not add up.
 */
#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/vfx/UiParticleEffect.h"

namespace game {

// Scales a UI particle effect with the width (or height) of its own rectangle against a reference
// size, on every activation.
class VFXScaleOnEnable : public engine::Component {
public:
    static constexpr std::string_view TypeName = "VFXScaleOnEnable";

    engine::Ref<engine::UiParticleEffect> _effect;
    bool _scaleByWidth = true;
    float _defaultSize = 100;

    void Awake() override {
        _rectTransform = GetObject().GetRectTransform();
        // Without an effect at this point the base scale stays 1.
        if (engine::UiParticleEffect* effect = _effect.Get()) _vfxDefaultScale = effect->Scale();
    }
    void OnEnable() override {
        engine::RectTransform* rect = _rectTransform.Get();
        engine::UiParticleEffect* effect = _effect.Get();
        // A zero reference size would divide by zero below.
        if (!rect || !effect || _defaultSize == 0) return;
        const float size = _scaleByWidth ? rect->GetRect().width : rect->GetRect().height;
        // A width of 250 against the default 100 gives 2.5 times the base scale.
        effect->SetScale(_vfxDefaultScale * (size / _defaultSize));
    }

    template <class V>
    void Visit(V& v) {
        v("_effect", _effect);
        v("_scaleByWidth", _scaleByWidth);
        v("_defaultSize", _defaultSize);
    }

private:
    engine::Vector3 _vfxDefaultScale{1.0f};
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game

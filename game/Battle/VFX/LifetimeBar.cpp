/*
 * Counts a lifetime down each frame and passes the share left to the bar's renderer. Before
 * SetInitialLifetime the remaining time is 0, so the first LateUpdate hides the view.
 */
#include "game/Battle/VFX/LifetimeBar.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game {
namespace {

const int FillParameterHash = engine::Shader::PropertyToID("_Fill");

}  // namespace

void LifetimeBar::SetInitialLifetime(float lifetime) {
    _lifetime = lifetime;
    _remainingLifetime = lifetime;
    if (engine::SceneObject* view = _view.Get()) view->SetActive(true);
    SetFill();
}

void LifetimeBar::LateUpdate() {
    _remainingLifetime -= static_cast<float>(engine::Time::DeltaTime());
    SetFill();
}

void LifetimeBar::SetFill() {
    // Returning here also keeps a lifetime of 0 away from the division below.
    if (_remainingLifetime <= 0) {
        if (engine::SceneObject* view = _view.Get()) view->SetActive(false);
        return;
    }
    engine::Renderer* renderer = _barRenderer.Get();
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    // The current block is read first so that its other properties survive; 3 of 12 seconds left
    // writes 0.25.
    renderer->GetPropertyBlock(block);
    block.SetFloat(FillParameterHash, _remainingLifetime / _lifetime);
    renderer->SetPropertyBlock(block);
}

}  // namespace game

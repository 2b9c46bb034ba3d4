#pragma once

#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/vfx/ParticleSystem.h"

namespace game {

// A particle effect that ends softly: Stop ends the emission of its object's particle system (and of
// the systems below it), leaves the live particles `_fadeOutTime` seconds of game time to finish, then
// switches the object off. Activate during a fade cancels it and plays again. Destroying the object
// cancels a pending fade too.
class FadeoutParticle : public engine::Component, public engine::IDisposable {
public:
    static constexpr std::string_view TypeName = "FadeoutParticle";

    float _fadeOutTime = 0.5f;

    // Cancels a pending fade, switches the object on and plays the effect.
    void Activate();
    // Fades out; the task ends when the object has been switched off, or with OperationCanceledException
    // when the fade was cancelled (Activate, Dispose, destruction of the object).
    engine::Task<void> Stop();
    // Cancels a pending fade and releases the cancellation source.
    void Dispose() override;
    // A fade is under way.
    bool IsStopping() const { return _isStopping; }

    void OnEnable() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_fadeOutTime", _fadeOutTime);
    }

private:
    // The particle system of the same object, looked up on first use and kept. Throws
    // InvalidOperationException when there is none.
    engine::ParticleSystem& Emitter();
    void TryPlay();
    void EnsureCancellationSource();

    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    bool _isStopping = false;
};

}  // namespace game

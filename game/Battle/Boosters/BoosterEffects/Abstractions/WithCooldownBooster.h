#pragma once

#include <memory>

#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Time.h"
#include "game/Battle/Boosters/BoosterEffects/Abstractions/ApplicatorBooster.h"
#include "game/Data/Booster/Abstractions/WithCooldownBoosterData.h"

namespace game {

// An applicator with a cooldown that counts down only while none of its applied effects is active.
template <class T>
class WithCooldownBooster : public ApplicatorBooster<T> {
public:
    using ApplicatorBooster<T>::ApplicatorBooster;
    ~WithCooldownBooster() override {
        if (_cts) _cts->Cancel();
    }

    void Activate(Unit* unit) override {
        if (!this->CanApply()) return;
        ApplicatorBooster<T>::Activate(unit);
        Start();
    }
    void Stop(Unit* unit) override {
        if (_cts) _cts->Cancel();
        ApplicatorBooster<T>::Stop(unit);
    }

protected:
    // Activation counts as the end of a cooldown.
    virtual void Start() { OnCooldownEnd(); }
    virtual void OnCooldownEnd() = 0;
    // Runs the cooldown on the frame loop without being awaited; a new one replaces the running one.
    void StartCooldown() {
        if (_cts) _cts->Cancel();
        _cts = std::make_unique<engine::CancellationTokenSource>();
        _cooldown = this->EffectData().Cooldown;
        CooldownLoop(_cts->Token()).Forget();
    }

private:
    // Touches the booster only while the token stands: a stopped booster may be gone at the next frame.
    engine::Task<void> CooldownLoop(engine::CancellationToken token) {
        for (;;) {
            if (token.IsCancellationRequested()) co_return;
            if (!this->HasActiveEffects() && _cooldown <= 0) {
                OnCooldownEnd();
                co_return;
            }
            const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
            if (!running) co_return;
            if (!this->HasActiveEffects()) _cooldown -= static_cast<float>(engine::Time::DeltaTime());
        }
    }

    std::unique_ptr<engine::CancellationTokenSource> _cts;
    float _cooldown = 0;
};

}  // namespace game

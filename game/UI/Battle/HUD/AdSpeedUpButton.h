#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/DateTime.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/Utils/Event.h"

namespace game {

class AdSpeedUpModule;
class ITimeProvider;
class UiWindowsManager;

// The HUD's offer of the ad speed-up: gone when the speed-up is not available, hidden while it runs and
// back, in the same battle, once it ends.
class AdSpeedUpButton : public engine::Component, public engine::Injectable<AdSpeedUpButton> {
public:
    static constexpr std::string_view TypeName = "AdSpeedUpButton";

    void Inject(AdSpeedUpModule& adSpeedUpModule, UiWindowsManager& uiWindowsManager,
                ITimeProvider& timeProvider);
    void Start() override;
    void OnDestroy() override;

    // Hides now and shows again at `time` of the game clock, waiting on real time.
    void HideUntil(engine::DateTime time);

    template <class V>
    void Visit(V&) {}

private:
    engine::Task<void> ShowAgainAt(engine::DateTime time, engine::CancellationToken token);

    AdSpeedUpModule* _adSpeedUpModule = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    ITimeProvider* _timeProvider = nullptr;
    std::unique_ptr<engine::CancellationTokenSource> _reactivationCts;
    std::optional<Event<engine::DateTime>::Subscription> _activated;
};

}  // namespace game

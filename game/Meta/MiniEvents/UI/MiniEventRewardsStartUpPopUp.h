#pragma once

#include "engine/di/TypeList.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"

namespace game {

class MiniEventsModule;

// The end window as a start-up pop-up: opens while the previous mini event (still configured) left steps
// completed but not claimed, and is awaited until it is gone.
class MiniEventRewardsStartUpPopUp final : public IStartUpPopUp {
public:
    using Interfaces = engine::TypeList<IStartUpPopUp>;
    using Dependencies = engine::TypeList<MiniEventsModule*>;

    explicit MiniEventRewardsStartUpPopUp(MiniEventsModule* module) : _module(module) {}

    WindowType Kind() const override { return WindowType::MiniEventRewardsWindow; }
    bool ShouldShowStartUpPopUp() override;
    engine::Task<void> ShowStartUpPopUp(UiWindowsManager& windows,
                                        engine::CancellationToken cancellation) override;

private:
    MiniEventsModule* _module;
};

}  // namespace game

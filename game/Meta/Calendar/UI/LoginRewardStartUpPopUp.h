#pragma once

#include "engine/di/TypeList.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"

namespace game {

class LoginRewardModule;

// The login calendars as a start-up pop-up: while a hub calendar has a day to claim, its window opens,
// one calendar after the other, each awaited until it is closed.
class LoginRewardStartUpPopUp final : public IStartUpPopUp {
public:
    using Interfaces = engine::TypeList<IStartUpPopUp>;
    using Dependencies = engine::TypeList<LoginRewardModule*>;

    explicit LoginRewardStartUpPopUp(LoginRewardModule* module) : _module(module) {}

    WindowType Kind() const override { return WindowType::LoginRewardsWindow; }
    bool ShouldShowStartUpPopUp() override;
    engine::Task<void> ShowStartUpPopUp(UiWindowsManager& windows,
                                        engine::CancellationToken cancellation) override;

private:
    LoginRewardModule* _module;
};

}  // namespace game

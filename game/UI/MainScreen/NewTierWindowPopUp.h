#pragma once

#include "engine/di/TypeList.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"

namespace game {

class IdleLoadingModule;

// The new tier window as a start-up pop-up: shown when a campaign battle moved into a chapter of a higher
// part tier, awaited until the window is gone.
class NewTierWindowPopUp final : public IStartUpPopUp {
public:
    using Dependencies = engine::TypeList<IdleLoadingModule*>;
    using Interfaces = engine::TypeList<IStartUpPopUp>;

    explicit NewTierWindowPopUp(IdleLoadingModule* loading) : _loading(loading) {}

    WindowType Kind() const override { return WindowType::NewTierWindow; }
    bool ShouldShowStartUpPopUp() override;
    engine::Task<void> ShowStartUpPopUp(UiWindowsManager& windows,
                                        engine::CancellationToken cancellation) override;

private:
    IdleLoadingModule* _loading;
};

}  // namespace game

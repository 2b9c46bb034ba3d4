#pragma once

#include "engine/di/TypeList.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"

namespace game {

class SevenDaysEventQuestModule;

// The ordinary seven-days quest as a start-up pop-up: once per launch while it runs, its window opens and
// is awaited until it is closed.
class SevenDaysEventQuestStartUpPopUp final : public IStartUpPopUp {
public:
    using Interfaces = engine::TypeList<IStartUpPopUp>;
    using Dependencies = engine::TypeList<SevenDaysEventQuestModule*>;

    explicit SevenDaysEventQuestStartUpPopUp(SevenDaysEventQuestModule* module) : _module(module) {}

    WindowType Kind() const override { return WindowType::SevenDaysEventQuest; }
    bool ShouldShowStartUpPopUp() override;
    engine::Task<void> ShowStartUpPopUp(UiWindowsManager& windows,
                                        engine::CancellationToken cancellation) override;

private:
    SevenDaysEventQuestModule* _module;
};

}  // namespace game

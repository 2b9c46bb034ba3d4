#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Data/WindowType.h"

namespace engine {
class Container;
}

namespace game {

class IForceOpenTab;
class IStartUpPopUp;
class IdleLevelDataHolder;
class UIWindowOrderConfig;
class UiWindowPopUpsHelper;
class UiWindowsManager;

// The entry point of the meta scene. On return from a challenge mode it routes the player to the Modes tab
// on that mode; then, for the rest of the visit, it walks the configured order of start-up pop-up kinds
// again and again and shows each kind whose place on screen is free (the pop-up gate) and whose feature
// wants it, one kind at a time, awaiting its windows until they are closed.
//
// A kind that no feature offers never shows. A kind whose condition or flow throws is logged with its kind
// and skipped for the rest of the visit; the other kinds go on. A kind without a condition
// (AdRouletteWindow, a number outside WindowType) is skipped with one warning.
class MetaSceneStarter final : public engine::IAsyncStartEntry {
public:
    using Dependencies = engine::TypeList<engine::Container&, UiWindowsManager&, UiWindowPopUpsHelper&,
                                          const UIWindowOrderConfig*, std::vector<IStartUpPopUp*>,
                                          IdleLevelDataHolder*, engine::IPublisher<IForceOpenTab>*>;

    MetaSceneStarter(engine::Container& container, UiWindowsManager& windows, UiWindowPopUpsHelper& gate,
                     const UIWindowOrderConfig* order, std::vector<IStartUpPopUp*> popUps,
                     IdleLevelDataHolder* levelData, engine::IPublisher<IForceOpenTab>* openTab);

    engine::Task<void> StartAsync(engine::CancellationToken token) override;

    // Runs the kind's flow when CanShowWindow holds; otherwise ends at once.
    engine::Task<void> GetAwaitWindowTask(WindowType type, engine::CancellationToken cancellation);
    // The gate for the kind's show type, then the kind's condition.
    bool CanShowWindow(WindowType type);
    // Some kind of the configured order can show, tried in order up to the first that can.
    bool CanShowAnyWindows();
    // The level data holder with a mode recorded.
    bool HasPlayedInMode(IdleLevelDataHolder*& holder);
    void TryOpenModesWindow(const IdleLevelDataHolder& holder);
    void TryOpenPetShowcaseWindow();

    bool HasPlayerInMode() const { return _hasPlayerInMode; }

private:
    // The gate's answers of one question, asked once per place: a pass over the home page is a pass
    // anywhere too.
    struct GateAnswers {
        std::int8_t mainPage = -1;
        std::int8_t anywhere = -1;
    };
    bool CanShowWindow(WindowType type, GateAnswers& gate);
    bool GatePasses(UiWindowShowType showType, GateAnswers& gate);
    // The feature's offer of the kind; none for a kind no feature offers.
    IStartUpPopUp* Find(WindowType type) const;
    // Logs the failure of a kind once and keeps it away for the visit.
    void Fail(WindowType type, const char* where, const std::exception& error);
    bool Skipped(WindowType type) const;

    engine::Container& _container;
    UiWindowsManager& _windows;
    UiWindowPopUpsHelper& _gate;
    const UIWindowOrderConfig* _order;
    std::vector<IStartUpPopUp*> _popUps;
    IdleLevelDataHolder* _levelData;
    engine::IPublisher<IForceOpenTab>* _openTab;
    bool _hasPlayerInMode = false;
    // Each kind's offer by its number, so that the question of every frame does not search.
    std::array<IStartUpPopUp*, 22> _byKind{};
    // Kinds that failed or that have no condition, each logged once.
    std::set<WindowType> _skipped;
};

}  // namespace game

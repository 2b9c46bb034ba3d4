/*
 * Runs the meta scene's start as one coroutine that ends quietly when its token is cancelled.
 * StartAsync first handles a recorded challenge mode and clears it, then alternates between a
 * synchronous scan, CanShowAnyWindows, and a walk that awaits one pop-up at a time. Both go
 * through CanShowWindow, which combines the skip list, the gate and the feature's own condition.
 * The skip list is the shared memory of the loop: failures and kinds without a condition are added
 * to it, and nothing here removes them.
 */
#include "game/Contexts/Starters/MetaSceneStarter.h"

#include <cstdint>
#include <exception>
#include <string>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Data/UIWindowOrderConfig.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"

namespace game {

namespace {

// Falls back to the number when the enum has no name for the value, so a log line still identifies
// a kind outside the enum.
std::string KindName(WindowType type) {
    const std::string_view name = engine::EnumName(type);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name);
}

}  // namespace

// The order, the level data and the publisher may be null and are checked at each use. The offers
// are walked backwards so that an earlier one overwrites a later one: with A and B both offering a
// kind, B is stored first and A replaces it.
MetaSceneStarter::MetaSceneStarter(engine::Container& container, UiWindowsManager& windows,
                                   UiWindowPopUpsHelper& gate, const UIWindowOrderConfig* order,
                                   std::vector<IStartUpPopUp*> popUps, IdleLevelDataHolder* levelData,
                                   engine::IPublisher<IForceOpenTab>* openTab)
    : _container(container),
      _windows(windows),
      _gate(gate),
      _order(order),
      _popUps(std::move(popUps)),
      _levelData(levelData),
      _openTab(openTab) {
    // The first offer of a kind counts, as the search did.
    for (auto it = _popUps.rbegin(); it != _popUps.rend(); ++it)
        if (*it && WindowTypeExtensions::IsDefined((*it)->Kind()))
            _byKind[static_cast<std::size_t>((*it)->Kind())] = *it;
}

engine::Task<void> MetaSceneStarter::StartAsync(engine::CancellationToken token) {
    engine::Log::Info("Meta: the hub is open");
    IdleLevelDataHolder* holder = nullptr;
    // Recorded before ClearMode below, so HasPlayerInMode keeps its answer for the whole visit.
    _hasPlayerInMode = HasPlayedInMode(holder);
    if (_hasPlayerInMode && LevelModeExtensions::IsChallenge(holder->Mode)) {
        if (PlayerMeta* player = _container.TryResolve<PlayerMeta>()) {
            while (!player->IsInitialized()) {
                const bool next = co_await engine::NextFrame(token).SuppressCancellationThrow();
                if (!next) co_return;
            }
        }
        TryOpenModesWindow(*holder);
        try {
            // These two kinds get their turn ahead of the configured order, still subject to the
            // usual checks.
            co_await GetAwaitWindowTask(WindowType::SpeedyPassBuyPopUp, token);
            co_await GetAwaitWindowTask(WindowType::RateUs, token);
        } catch (const engine::OperationCanceledException&) {
            co_return;
        }
    }
    // Must follow the routing above, which reads the mode. The holder is also set when no mode was
    // recorded.
    if (holder) holder->ClearMode();

    while (!token.IsCancellationRequested()) {
        bool next = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!next) co_return;
        if (!CanShowAnyWindows()) {
            // With the wait at the top of the loop, an idle hub scans every second frame.
            next = co_await engine::NextFrame(token).SuppressCancellationThrow();
            if (!next) co_return;
            continue;
        }
        // A copy: the walk keeps its order if the configuration changes meanwhile.
        const std::vector<WindowType> order = _order ? _order->Windows : std::vector<WindowType>();
        for (WindowType kind : order) {
            try {
                // Checks the kind afresh, because windows awaited earlier in the walk may have
                // changed what can show.
                co_await GetAwaitWindowTask(kind, token);
            } catch (const engine::OperationCanceledException&) {
                co_return;
            }
            next = co_await engine::NextFrame(token).SuppressCancellationThrow();
            if (!next) co_return;
        }
    }
}

engine::Task<void> MetaSceneStarter::GetAwaitWindowTask(WindowType type,
                                                        engine::CancellationToken cancellation) {
    if (!CanShowWindow(type)) co_return;
    IStartUpPopUp* popUp = Find(type);
    if (!popUp) co_return;
    try {
        co_await popUp->ShowStartUpPopUp(_windows, cancellation);
    } catch (const engine::OperationCanceledException&) {
        // Passed on before the general handler, so that a cancelled flow does not put its kind on
        // the skip list.
        throw;
    } catch (const std::exception& error) {
        Fail(type, "flow", error);
    }
}

bool MetaSceneStarter::CanShowWindow(WindowType type) {
    GateAnswers gate;
    return CanShowWindow(type, gate);
}

// An answer is -1 until asked, then 0 or 1. A main-page pass also fills in the other answer, but a
// main-page refusal leaves it at -1, so a later kind with another show type still asks the gate.
bool MetaSceneStarter::GatePasses(UiWindowShowType showType, GateAnswers& gate) {
    std::int8_t& answer = showType == UiWindowShowType::MainPage ? gate.mainPage : gate.anywhere;
    if (answer < 0) {
        answer = _gate.CanShowPopUps(showType) ? 1 : 0;
        if (showType == UiWindowShowType::MainPage && answer == 1) gate.anywhere = 1;
    }
    return answer == 1;
}

bool MetaSceneStarter::CanShowWindow(WindowType type, GateAnswers& gate) {
    // Tested first, which keeps the warning below to one per kind even though the scan repeats.
    if (Skipped(type)) return false;
    if (type == WindowType::AdRouletteWindow || !WindowTypeExtensions::IsDefined(type)) {
        engine::Log::Warning("Meta: the start-up pop-up kind " + KindName(type) +
                             " has no condition and is skipped");
        _skipped.insert(type);
        return false;
    }
    // A refusal here is temporary: the kind is not skipped and is asked again on the next scan.
    if (!GatePasses(WindowTypeExtensions::GetShowType(type), gate)) return false;
    IStartUpPopUp* popUp = Find(type);
    if (!popUp) return false;
    try {
        return popUp->ShouldShowStartUpPopUp();
    } catch (const std::exception& error) {
        Fail(type, "condition", error);
        return false;
    }
}

bool MetaSceneStarter::CanShowAnyWindows() {
    if (!_order) return false;
    // One set of answers can serve the whole scan because nothing is awaited during it.
    GateAnswers gate;
    for (WindowType kind : _order->Windows)
        if (CanShowWindow(kind, gate)) return true;
    return false;
}

bool MetaSceneStarter::HasPlayedInMode(IdleLevelDataHolder*& holder) {
    holder = _levelData;
    return holder && holder->Mode != LevelMode::None;
}

void MetaSceneStarter::TryOpenModesWindow(const IdleLevelDataHolder& holder) {
    switch (holder.Mode) {
        case LevelMode::BossRush:
        case LevelMode::GoldRush:
        case LevelMode::CollabMode:
        case LevelMode::LabMode:
        case LevelMode::WorldBoss:
            if (_openTab) _openTab->Publish(ForceOpenChallengeTab(holder.Mode, !holder.AfterLoadingBundles));
            return;
        case LevelMode::PetShowcase:
            TryOpenPetShowcaseWindow();
            return;
        default:
            // StartAsync does not catch this, so it would end before the mode is cleared and the
            // loop begins. A mode that IsChallenge accepts therefore needs a case here.
            throw engine::NotImplementedException("MetaSceneStarter: mode " +
                                                  std::string(engine::EnumName(holder.Mode)) +
                                                  " is no challenge mode");
    }
}

void MetaSceneStarter::TryOpenPetShowcaseWindow() {
    // The showcase's windows belong to the current limited event; with none there is nothing to show them
    // for, so the player lands on the Modes tab.
    engine::Log::Warning(
        "Meta: back from the pet showcase without a current limited event; opening the Modes tab");
    if (_openTab) _openTab->Publish(ForceOpenNavigationTab(MetaScreenTabType::Modes));
}

// The range check must precede the cast, since the number is used directly as an array index.
IStartUpPopUp* MetaSceneStarter::Find(WindowType type) const {
    return WindowTypeExtensions::IsDefined(type) ? _byKind[static_cast<std::size_t>(type)] : nullptr;
}

void MetaSceneStarter::Fail(WindowType type, const char* where, const std::exception& error) {
    engine::Log::Error("Meta: the start-up pop-up " + KindName(type) + " failed in its " + where + " (" +
                       error.what() + ") and is skipped for this visit");
    _skipped.insert(type);
}

bool MetaSceneStarter::Skipped(WindowType type) const {
    return _skipped.contains(type);
}

}  // namespace game

/*
 * Runs the loop that buys stat upgrades while an activation lasts. Enable makes the factory if
 * none was set, turns the configured stats into an ordered list of upgraders and hands it to Run.
 * Run repeatedly awaits the first upgrader that wants to act, then pauses before asking again. The
 * source in _ctsUpgrade exists only around an awaited upgrade and lets a purchase by hand, the end
 * of the activation or the destructor break it off.
 */
#include "game/Meta/AutoPlay/StatUpgrade/AutoStatUpgradeController.h"

#include <set>
#include <string>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/AutoPlay/StatUpgrade/StatUpgraderFactory.h"

namespace game {

AutoStatUpgradeController::AutoStatUpgradeController() = default;

// The flag falls before the cancellation, so a Run that resumes from it leaves without touching
// members.
AutoStatUpgradeController::~AutoStatUpgradeController() {
    *_alive = false;
    if (_ctsUpgrade) _ctsUpgrade->Cancel();
}

void AutoStatUpgradeController::Inject(const AutoPlayConfig& config, engine::Container& resolver,
                                       engine::ISubscriber<StatUpgradedEvent>& statUpgraded) {
    _config = &config;
    _resolver = &resolver;
    _statUpgraded = &statUpgraded;
}

void AutoStatUpgradeController::SetFactory(std::unique_ptr<StatUpgraderFactory> factory) {
    _factory = std::move(factory);
}

std::vector<std::shared_ptr<IAutoStatUpgrader>> AutoStatUpgradeController::BuildList(
    const std::vector<StatUpgradeSetting>& settings,
    const std::function<std::shared_ptr<IAutoStatUpgrader>(const StatUpgradeSetting&)>& get) {
    std::vector<std::shared_ptr<IAutoStatUpgrader>> entries;
    std::set<StatUpgraderGroupTag> groupsMet;
    for (const StatUpgradeSetting& setting : settings) {
        // The entry is fetched before the group is marked, so an unavailable member does not use
        // up its group's place. For Dps (unavailable), Health, None, Dps, Health the list holds
        // the second, third and fourth; the last is dropped because Health was already met.
        std::shared_ptr<IAutoStatUpgrader> entry = get(setting);
        if (!entry) continue;
        // A group stands at the place of its first available member.
        if (setting.Group != StatUpgraderGroupTag::None && !groupsMet.insert(setting.Group).second) continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

engine::Task<void> AutoStatUpgradeController::Enable(engine::CancellationToken activation) {
    std::vector<std::shared_ptr<IAutoStatUpgrader>> entries;
    try {
        // The factory is made once and kept for later activations. If that fails, Run gets an
        // empty list and idles until the activation ends, and the next Enable tries again.
        if (!_factory && _resolver) _factory = StatUpgraderFactory::Create(*_resolver);
    } catch (const engine::Exception& error) {
        engine::Log::Error(std::string("Auto play cannot upgrade stats: ") + error.what());
    }
    if (_config && _factory) {
        StatUpgraderFactory& factory = *_factory;
        entries = BuildList(_config->AutoUpgradedStats,
                            [&factory](const StatUpgradeSetting& setting) { return factory.Get(setting); });
    }
    co_await Run(std::move(entries), std::move(activation));
}

engine::Task<void> AutoStatUpgradeController::Run(std::vector<std::shared_ptr<IAutoStatUpgrader>> entries,
                                                  engine::CancellationToken activation) {
    const std::shared_ptr<bool> alive = _alive;
    _entries = std::move(entries);
    engine::Subscription manual;
    if (_statUpgraded) {
        // The player's own purchase ends the awaited one; an automatic one changes nothing.
        manual = _statUpgraded->Subscribe(
            [this, alive](const StatUpgradedEvent&) {
                // Between upgrades there is no source, and a purchase by hand then has nothing to
                // cancel.
                if (*alive && _ctsUpgrade) _ctsUpgrade->Cancel();
            },
            [](const StatUpgradedEvent& e) { return !e.IsAuto; });
    }
    while (*alive && !activation.IsCancellationRequested()) {
        std::shared_ptr<IAutoStatUpgrader> chosen;
        // The search starts from the top each cycle, so an earlier entry goes first whenever it
        // wants to upgrade.
        for (const auto& entry : _entries) {
            if (entry->ShouldUpgrade()) {
                chosen = entry;
                break;
            }
        }
        if (chosen) {
            _ctsUpgrade = std::make_unique<engine::CancellationTokenSource>(
                engine::CancellationTokenSource::CreateLinkedTokenSource({activation}));
            // The token is kept as a local so that its state can be read after the wait.
            const engine::CancellationToken token = _ctsUpgrade->Token();
            try {
                co_await chosen->Upgrade(token);
            } catch (const engine::OperationCanceledException&) {
            }
            if (!*alive) co_return;
            // Asked of the token and not of the exception, because an upgrade may also return
            // normally after being cancelled.
            const bool cancelled = token.IsCancellationRequested();
            _ctsUpgrade.reset();
            // A finished upgrader is retired for the rest of this run; a cancelled one stays and
            // is asked again.
            if (!cancelled && chosen->ShouldStop()) std::erase(_entries, chosen);
        }
        // The pause comes even when nothing was chosen, which keeps the loop from spinning.
        const bool waited = co_await engine::Delay(CycleSeconds, engine::DelayType::Unscaled, activation)
                                .SuppressCancellationThrow();
        if (!waited) break;
    }
}

}  // namespace game

/*
 * Runs automatic stat upgrades as one coroutine loop over an ordered list of upgraders. Enable
 * builds the list from the configuration and hands it to Run, which awaits the first upgrader that
 * wants to act and then pauses. A purchase that is not automatic cancels the awaited upgrade
 * through _ctsUpgrade, while the activation token ends the whole loop. Inject must come before
 * Enable, or the list is empty.
 */
#include "game/AutoPlay/StatUpgrade/AutoStatUpgradeController.h"

#include <set>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/messaging/Subscription.h"
#include "game/AutoPlay/Data/AutoPlayConfig.h"
#include "game/AutoPlay/StatUpgrade/StatUpgraderFactory.h"
#include "game/UI/HUD/HudEvents.h"

namespace game {

AutoStatUpgradeController::AutoStatUpgradeController() = default;

AutoStatUpgradeController::~AutoStatUpgradeController() {
    *_alive = false;
    // The flag is cleared first, because cancelling may resume the loop, which must then find it
    // false and leave the members alone.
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

std::vector<std::shared_ptr<IAutoStatUpgrader>> AutoStatUpgradeController::BuildList() {
    std::vector<std::shared_ptr<IAutoStatUpgrader>> entries;
    if (!_config) return entries;
    if (!_factory && _resolver) _factory = StatUpgraderFactory::Create(*_resolver);
    if (!_factory) return entries;
    std::set<StatUpgraderGroupTag> groupsMet;
    for (const StatUpgradeSetting& setting : _config->AutoUpgradedStats) {
        std::shared_ptr<IAutoStatUpgrader> entry = _factory->Get(setting);
        // Skipped before its group is recorded, so a later member can stand in: if the first of
        // two members is unavailable, the second takes the group's place.
        if (!entry) continue;
        // A group stands at the place of its first available member.
        if (setting.Group != StatUpgraderGroupTag::None && !groupsMet.insert(setting.Group).second) continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

engine::Task<void> AutoStatUpgradeController::Enable(engine::CancellationToken activation) {
    std::vector<std::shared_ptr<IAutoStatUpgrader>> entries = BuildList();
    co_await Run(std::move(entries), std::move(activation));
}

engine::Task<void> AutoStatUpgradeController::Run(std::vector<std::shared_ptr<IAutoStatUpgrader>> entries,
                                                  engine::CancellationToken activation) {
    // This copy keeps the flag readable after the controller is gone; members may be touched after
    // an await only once it has been checked.
    const std::shared_ptr<bool> alive = _alive;
    _entries = std::move(entries);
    engine::Subscription manual;
    if (_statUpgraded) {
        // The player's own purchase ends the awaited one; an automatic one changes nothing.
        manual = _statUpgraded->Subscribe(
            [this, alive](const StatUpgradedEvent&) {
                if (*alive && _ctsUpgrade) _ctsUpgrade->Cancel();
            },
            [](const StatUpgradedEvent& e) { return !e.IsAuto; });
    }
    while (*alive && !activation.IsCancellationRequested()) {
        std::shared_ptr<IAutoStatUpgrader> chosen;
        // Configuration order is priority: the search restarts from the front each cycle, so a
        // later entry gets its turn only when those before it decline.
        for (const auto& entry : _entries) {
            if (entry->ShouldUpgrade()) {
                chosen = entry;
                break;
            }
        }
        if (chosen) {
            // Linked to the activation, so either its end or a manual purchase cancels the awaited
            // upgrade.
            _ctsUpgrade = std::make_unique<engine::CancellationTokenSource>(
                engine::CancellationTokenSource::CreateLinkedTokenSource({activation}));
            const engine::CancellationToken token = _ctsUpgrade->Token();
            try {
                co_await chosen->Upgrade(token);
            } catch (const engine::OperationCanceledException&) {
            }
            if (!*alive) co_return;
            const bool cancelled = token.IsCancellationRequested();
            _ctsUpgrade.reset();
            // A cancelled upgrade keeps its entry, which is asked again in the next cycle.
            if (!cancelled && chosen->ShouldStop()) std::erase(_entries, chosen);
        }
        // The pause follows idle cycles too, so the loop never spins, and being unscaled it
        // ignores the game's time scale.
        const bool waited = co_await engine::Delay(CycleSeconds, engine::DelayType::Unscaled, activation)
                                .SuppressCancellationThrow();
        if (!waited) break;
    }
}

}  // namespace game

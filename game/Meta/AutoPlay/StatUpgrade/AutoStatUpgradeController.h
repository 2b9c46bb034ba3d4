#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/AutoPlay/StatUpgrade/IAutoStatUpgrader.h"

namespace engine {
class Container;
}

namespace game {

struct StatUpgradedEvent;
class StatUpgraderFactory;

// Buys the configured stats while auto play runs: every 50 ms of unscaled time the first entry that
// wants to buy waits for its experience and buys one level. A purchase by the player cancels the wait,
// so the next cycle scans the list from its start again.
class AutoStatUpgradeController final {
public:
    // Unscaled seconds between two cycles.
    static constexpr double CycleSeconds = 0.05;

    AutoStatUpgradeController();
    ~AutoStatUpgradeController();

    void Inject(const AutoPlayConfig& config, engine::Container& resolver,
                engine::ISubscriber<StatUpgradedEvent>& statUpgraded);

    // Builds the list from the configuration (the factory is made on the first call), then runs the
    // loop until `activation` is cancelled.
    engine::Task<void> Enable(engine::CancellationToken activation);
    // The loop over `entries` until `activation` is cancelled.
    engine::Task<void> Run(std::vector<std::shared_ptr<IAutoStatUpgrader>> entries,
                           engine::CancellationToken activation);

    // The entries for `settings` in order, each asked of `get`: a group stands at the place of its first
    // available member.
    static std::vector<std::shared_ptr<IAutoStatUpgrader>> BuildList(
        const std::vector<StatUpgradeSetting>& settings,
        const std::function<std::shared_ptr<IAutoStatUpgrader>(const StatUpgradeSetting&)>& get);

    // The list of the running activation.
    const std::vector<std::shared_ptr<IAutoStatUpgrader>>& Entries() const { return _entries; }
    void SetFactory(std::unique_ptr<StatUpgraderFactory> factory);

private:
    const AutoPlayConfig* _config = nullptr;
    engine::Container* _resolver = nullptr;
    engine::ISubscriber<StatUpgradedEvent>* _statUpgraded = nullptr;
    std::unique_ptr<StatUpgraderFactory> _factory;
    std::vector<std::shared_ptr<IAutoStatUpgrader>> _entries;
    std::unique_ptr<engine::CancellationTokenSource> _ctsUpgrade;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game

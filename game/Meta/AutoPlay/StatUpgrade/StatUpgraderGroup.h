#pragma once

#include <memory>
#include <vector>

#include "game/Meta/AutoPlay/StatUpgrade/IAutoStatUpgrader.h"

namespace game {

class AutoPlayConfig;
class IdleParamsConfig;
class IdleProgressionController;

// Stats that compete: the member with the best gain per experience point is bought; ties go to the one
// that joined first. Priorities are fresh after each completed upgrade, not after a cancelled one.
class StatUpgraderGroup : public IAutoStatUpgrader {
public:
    // Refreshes the member's priority, appends it and chooses the current member.
    void Add(std::unique_ptr<IAutoStatUpgraderByPriority> member);
    bool ShouldStop() override;
    engine::Task<void> Upgrade(engine::CancellationToken token) override;

    // Null when the group is empty.
    IAutoStatUpgraderByPriority* Current() const { return _current; }
    std::size_t Count() const { return _members.size(); }

private:
    void ChooseCurrent();

    std::vector<std::unique_ptr<IAutoStatUpgraderByPriority>> _members;
    IAutoStatUpgraderByPriority* _current = nullptr;
};

// The damage stats: always wants to buy while it has members.
class DpsUpgraderGroup final : public StatUpgraderGroup {
public:
    bool ShouldUpgrade() override { return true; }
};

// The health stats: bought while maximum health is cheap against the damage price.
class HealthUpgraderGroup final : public StatUpgraderGroup {
public:
    void Init(const IdleProgressionController& progression, const IdleParamsConfig& params,
              const AutoPlayConfig& config);
    bool ShouldUpgrade() override;

private:
    const IdleProgressionController* _progression = nullptr;
    const IdleParamsConfig* _params = nullptr;
    const AutoPlayConfig* _config = nullptr;
};

}  // namespace game

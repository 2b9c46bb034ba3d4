#pragma once

#include <map>
#include <memory>

#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/AutoPlay/StatUpgrade/AutoStatUpgrader.h"
#include "game/Meta/AutoPlay/StatUpgrade/StatUpgraderGroup.h"

namespace engine {
class Container;
}

namespace game {

// Makes the upgrader of a configured stat when the stat can be bought in this run, and gathers the
// grouped ones into one group per tag (kept for the scene, so a later activation adds to them).
class StatUpgraderFactory {
public:
    explicit StatUpgraderFactory(const AutoStatUpgraderServices& services) : _services(services) {}

    // The services of the battle scene `resolver` builds.
    static std::unique_ptr<StatUpgraderFactory> Create(engine::Container& resolver);

    // The upgrader, the group it joined, or null: a stat no upgrader serves, one unavailable in this
    // run, or one without a priority put into a group (logged as an error). Throws ArgumentException
    // "Unsupported upgrader group: <tag>" for a group other than Dps and Health.
    std::shared_ptr<IAutoStatUpgrader> Get(const StatUpgradeSetting& setting);

    // Whether the stat cannot be bought in this run: not offered, locked by a wave this run will not
    // reach, locked by its extra lock, or without a next price.
    bool IsUnavailableInCurrentRun(ParamType param, const ParamModificatorBoosterData* booster) const;
    bool WillBeLockedByWaveInCurrentRun(const ParamModificatorBoosterData* booster) const;

private:
    std::unique_ptr<IAutoStatUpgrader> Make(ParamType param) const;
    std::shared_ptr<IAutoStatUpgrader> GetGroup(StatUpgraderGroupTag tag,
                                                std::unique_ptr<IAutoStatUpgrader> upgrader);

    // Owns the services when made from a container.
    std::shared_ptr<const AutoStatUpgraderServices> _owned;
    const AutoStatUpgraderServices& _services;
    std::map<StatUpgraderGroupTag, std::shared_ptr<StatUpgraderGroup>> _groups;
};

}  // namespace game

#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Idle/IInventoryData.h"
#include "game/Data/Idle/Parts/PartType.h"

namespace game {

// An owned part as the units read it: its type, its definition's id and its stats at its current level.
class IPartInventoryData : public IInventoryData {
public:
    using StatMap = std::map<ParamType, float>;

    virtual PartType Type() const = 0;
    virtual const std::string& DefId() const = 0;
    virtual const StatMap& Stats() const = 0;

    // The value of one stat; false when the part has none of that type.
    bool TryGetStat(ParamType type, float& value) const {
        const auto found = Stats().find(type);
        if (found == Stats().end()) return false;
        value = found->second;
        return true;
    }
};

// An owned part.
class PartInventoryData final : public IPartInventoryData {
public:
    PartInventoryData(PartType type, std::string defId, StatMap stats)
        : _type(type), _defId(std::move(defId)), _stats(std::move(stats)) {}

    PartType Type() const override { return _type; }
    const std::string& DefId() const override { return _defId; }
    const StatMap& Stats() const override { return _stats; }

private:
    PartType _type;
    std::string _defId;
    StatMap _stats;
};

}  // namespace game

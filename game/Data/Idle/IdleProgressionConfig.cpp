#include "game/Data/Idle/IdleProgressionConfig.h"

#include "engine/serialization/Subtypes.h"

namespace game {

IdleBaseProgressionConfig::IdleBaseProgressionConfig(std::int32_t stacks,
                                                     const std::map<std::string, std::int32_t>& resources)
    : _stacks(stacks) {
    for (const auto& [id, amount] : resources) {
        if (amount > 0) _resources.emplace(id, amount);
    }
}

void IdleBaseProgressionConfig::Build(const std::optional<std::map<std::string, std::int32_t>>& resources,
                                      bool binary) {
    auto fail = [binary](const std::string& message) {
        if (binary) throw engine::BinaryFormatException(message);
        throw engine::FormatException(message);
    };
    if (!resources) {
        if (!binary) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'resources')");
        fail("Value cannot be null. (Parameter 'resources')");
    }
    _resources.clear();
    for (const auto& [id, amount] : *resources) {
        if (amount > 0) _resources.emplace(id, amount);
    }
    if (_resources.empty()) fail("a progression row needs a price amount above 0");
}

void RegisterIdleProgressionSubtypes() {
    ForEachIdleProgressionKind([]<class Kind>(int tag) {
        engine::RegisterUnionTag<IIdleProgressionConfig, Kind>(static_cast<std::uint16_t>(tag));
        engine::RegisterUnionTag<IdleBaseProgressionConfig, Kind>(static_cast<std::uint16_t>(tag));
    });
}

}  // namespace game

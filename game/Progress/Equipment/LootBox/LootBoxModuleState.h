#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/serialization/SerializationContext.h"
#include "game/Core/App/Meta/States/IState.h"

namespace game {

// One loot box as saved: its upgrade level, how many of its fixed first pulls were used and how many
// parts its level pools have rolled, every pull together.
struct LootBoxState {
    std::int32_t Level = 0;
    std::int32_t FixedPulls = 0;
    std::int32_t PartsCounter = 0;

    bool operator==(const LootBoxState&) const = default;

    template <class V>
    void Visit(V& v) {
        v("Level", Level);
        v("FixedPulls", FixedPulls);
        v("PartsCounter", PartsCounter);
    }
};

// The loot boxes as saved, written with every save: the state of every box by its name. The two maps of
// the older form are read only to be merged into the states, and are written empty.
class LootBoxModuleState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.LootBox.LootBoxModuleState";

    std::map<std::string, std::int32_t, std::less<>> LootBoxesLevels;
    std::map<std::string, std::int32_t, std::less<>> FixedPulls;
    std::map<std::string, LootBoxState, std::less<>> LootBoxesStates;

    // Every box named by an older map that has no state yet gets one with its level and fixed pulls
    // from those maps (0 where a map lacks it); a box with a state keeps it. The older maps end empty.
    void MigrateOlderMaps();
    void OnDeserialized(const engine::SerializationContext&) { MigrateOlderMaps(); }

    template <class V>
    void Visit(V& v) {
        v("LootBoxesLevels", LootBoxesLevels);
        v("FixedPulls", FixedPulls);
        v("LootBoxesStates", LootBoxesStates);
    }
};

}  // namespace game

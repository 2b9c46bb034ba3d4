#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"
#include "game/Data/TreeProgression/TreeAbilities.h"

namespace game {

// The talent trees' progress: the saved level of every listed node by tree, and what was paid for each
// tree's levels by resource, which a reset gives back. A listed node has been opened; level 0 means not
// bought. Written at every save.
class TreeProgressionState final : public IState {
public:
    static constexpr std::string_view TypeName = "TreeProgression.Core.TreeProgressionState";

    using TreeProgress = std::map<std::int32_t, std::int32_t>;
    using TreeSpent = std::map<std::string, std::int64_t, std::less<>>;

    std::map<TreeAbilities::TreeType, TreeProgress> Progress;
    // Records written before it existed lack a tree here; its amounts are then read off the price table.
    std::map<TreeAbilities::TreeType, TreeSpent> Spent;

    // Lists the node at level 0 unless it is listed; the tree's map must exist.
    void AddNewOpenedAbility(TreeAbilities::TreeType tree, std::int32_t nodeId) {
        Progress.at(tree).try_emplace(nodeId, 0);
    }

    template <class V>
    void Visit(V& v) {
        v("Progress", Progress);
        v("Spent", Spent);
    }
};

}  // namespace game

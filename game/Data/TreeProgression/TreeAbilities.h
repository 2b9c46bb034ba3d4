#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Fwd.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Data/TreeProgression/TreeAbilityData.h"
#include "game/Data/Units/Faction.h"

namespace game {

// One node of a talent graph as the asset stores it: its content and where the authoring graph draws it.
struct TreeAbilityNodeLinkData {
    std::shared_ptr<TreeAbilityData> Data;
    bool NodeCollapsed = false;
    engine::Vector2 Position{0.0f, 0.0f};

    // The data's id, -1 without data.
    std::int32_t ID() const { return Data ? Data->ID : -1; }

    template <class V>
    void Visit(V& v) {
        v("Data", Data);
        v("NodeCollapsed", NodeCollapsed);
        v("Position", Position);
    }
};

// One talent tree: a graph of talent nodes hanging from a start node, and the price of resetting it.
// Only connected nodes (a chain of first parents that ends at the root) take part in the game.
class TreeAbilities final : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "TreeProgression.Data.TreeAbilities";

    // The talent trees; All stands for any of them.
    enum class TreeType : std::int32_t { All = 0, Attack = 1, Survive = 2 };

    TreeType Id = TreeType::All;
    PriceData::PriceElement ResetPrice;
    std::vector<TreeAbilityNodeLinkData> AllNodes;
    std::vector<std::int32_t> _usedId;

    // The data of the first link whose data is the start node; none without.
    const TreeAbilityData* GetFirstNode() const;
    // Any link's data of that id, connected or not; none without.
    const TreeAbilityData* GetNodeById(std::int32_t id) const;
    // The connected nodes in AllNodes order, gathered on first use.
    const std::vector<const TreeAbilityData*>& ConnectedData() const;
    const std::vector<const TreeAbilityData*>& GetUsedConfig() const { return ConnectedData(); }
    // The connected nodes that list `id` among their parents.
    std::vector<const TreeAbilityData*> GetNodeChildren(std::int32_t id) const;
    std::vector<const TreeAbilityData*> GetAllUsedConfigByUnitType(Faction faction) const;
    // Whether the chain of first parents of `node` ends at the root. A chain that loops ends the walk
    // and counts as not connected.
    bool CheckParentExists(const TreeAbilityData& node) const;

    // Authoring operations.
    std::int32_t NewId();
    void Refresh(const std::vector<TreeAbilityNodeLinkData>& links);

    // Checks the graph: exactly one start node whose parents are [0], one node per id, a price for
    // every level, subtypes only; links the effects. Throws InvalidOperationException naming the asset
    // and the field.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("ResetPrice", ResetPrice);
        v("AllNodes", AllNodes);
        v("_usedId", _usedId);
    }

private:
    mutable std::optional<std::vector<const TreeAbilityData*>> _connected;
};

ENGINE_ENUM_NAMES(TreeAbilities::TreeType, All, Attack, Survive)

}  // namespace game

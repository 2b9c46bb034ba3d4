#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Fwd.h"
#include "engine/ui/Sprite.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Data/TreeProgression/TreeEffect.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Data/Units/Faction.h"

namespace game {

class ILocalizationManager;

// The base of a graph node's content: its id, unique within its graph. 0 is never a node id: as a parent
// it marks the root.
class NodeData {
public:
    // The id a node read from an asset has until its stored id is set.
    static constexpr std::int32_t UnsetId = std::numeric_limits<std::int32_t>::max();

    NodeData() = default;
    explicit NodeData(std::int32_t id) : ID(id) {}
    virtual ~NodeData() = default;

    std::int32_t ID = UnsetId;

    template <class V>
    void Visit(V& v) {
        v("ID", ID);
    }

protected:
    NodeData(const NodeData&) = default;
    NodeData& operator=(const NodeData&) = default;
};

// A talent node: its look, its levels with a price each, the effects it grants per level, whose units
// they change and the nodes it hangs from.
class TreeAbilityData : public NodeData {
public:
    static constexpr std::string_view TypeName = "TreeProgression.Data.TreeAbilityData";

    TreeAbilityData() = default;
    explicit TreeAbilityData(std::int32_t id) : NodeData(id) {}

    std::string AbilityTitle = "New Ability";
    std::int32_t AbilityNumber = 1;
    engine::Vector2 PositionInUI{0.0f, 0.0f};
    Faction UnitType = Faction::Player;
    std::int32_t MaxLevel = 0;
    PriceData PriceForEachLvl;
    engine::SpritePtr ActiveState;
    engine::SpritePtr InactiveState;
    std::vector<TreeEffect> Effect;
    std::vector<std::int32_t> Parents;
    bool IsStartNode = false;

    // "" for a player node; else " (<faction>)", or " (<faction> - <tag>, <tag>)" for an enemy node.
    std::string GetLocalizedFactionInfo(ILocalizationManager& localization) const;
    // Pads the prices with empty entries or cuts them to MaxLevel entries.
    void Resize();
    // A copy with its own effects, prices and parents, titled with "(Copy)" appended.
    virtual std::unique_ptr<TreeAbilityData> Clone() const;

    template <class V>
    void Visit(V& v) {
        NodeData::Visit(v);
        v("AbilityTitle", AbilityTitle);
        v("AbilityNumber", AbilityNumber);
        v("PositionInUI", PositionInUI);
        v("UnitType", UnitType);
        v("MaxLevel", MaxLevel);
        v("PriceForEachLvl", PriceForEachLvl);
        v("ActiveState", ActiveState);
        v("InactiveState", InactiveState);
        v("Effect", Effect);
        v("Parents", Parents);
        v("IsStartNode", IsStartNode);
    }

protected:
    TreeAbilityData(const TreeAbilityData&) = default;
    virtual std::string TagsInfo(ILocalizationManager&) const { return {}; }
};

// A node that applies to every unit of its faction.
class RegularAbilityData final : public TreeAbilityData {
public:
    static constexpr std::string_view TypeName = "TreeProgression.Data.RegularAbilityData";

    RegularAbilityData() = default;
    explicit RegularAbilityData(std::int32_t id) : TreeAbilityData(id) {}

    std::unique_ptr<TreeAbilityData> Clone() const override;

    template <class V>
    void Visit(V& v) {
        TreeAbilityData::Visit(v);
    }

private:
    RegularAbilityData(const RegularAbilityData&) = default;
};

// An enemy node limited to enemies that carry one of its tags; the tag All means every enemy.
class EnemyAbilityData final : public TreeAbilityData {
public:
    static constexpr std::string_view TypeName = "TreeProgression.Data.EnemyAbilityData";

    EnemyAbilityData() { UnitType = Faction::Enemy; }
    explicit EnemyAbilityData(std::int32_t id) : TreeAbilityData(id) { UnitType = Faction::Enemy; }

    std::vector<EnemyTag> EnemyTags{EnemyTag::All};

    bool AppliesTo(EnemyTag tag) const;
    std::unique_ptr<TreeAbilityData> Clone() const override;

    template <class V>
    void Visit(V& v) {
        TreeAbilityData::Visit(v);
        v("EnemyTags", EnemyTags);
    }

protected:
    std::string TagsInfo(ILocalizationManager& localization) const override;

private:
    EnemyAbilityData(const EnemyAbilityData&) = default;
};

}  // namespace game

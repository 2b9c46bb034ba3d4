#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/math/Fwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiLine.h"
#include "game/Data/TreeProgression/TreeAbilities.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"
#include "game/UI/TreeProgression/TreeAbilityUI.h"

namespace game {

// The widgets of one talent tree on its tab's page: a node widget per connected node, laid out from the
// nodes' grid positions, and a line from every node to each of its parents, drawn active while that
// parent is maxed out. Lines are kept for reuse and redrawn whole; node widgets are made once.
class TreeView {
public:
    using NodeClick = std::function<void(TreeAbilities::TreeType, const TreeAbilityData&)>;

    struct Templates {
        const TreeAbilityUI* Node = nullptr;
        const engine::UiLine* ActiveLine = nullptr;
        const engine::UiLine* InactiveLine = nullptr;
    };

    TreeView(TreeProgressionModule& module, const TreeAbilities& tree, engine::Transform& holder,
             Templates templates, NodeClick onNodeClick, engine::Vector2 spacing, float paddingTop,
             float paddingBottom, engine::Container* resolver);

    // Makes the widgets breadth first from the start node and works out VerticalSize.
    void BuildTree();
    void CreateConnectionsBetweenNodes();
    void UpdateAbilitiesState();

    float VerticalSize() const { return _verticalSize; }
    TreeAbilities::TreeType TreeId() const { return _tree.Id; }
    TreeAbilityUI* Widget(std::int32_t id) const;
    // The lines drawn, each with whether it is active.
    std::vector<std::pair<engine::UiLine*, bool>> Lines() const;

private:
    void CreateNode(const TreeAbilityData& node);
    engine::Vector2 CenterInLineSpace(const TreeAbilityUI& widget, const engine::Transform& lineSpace) const;
    engine::UiLine& TakeLine(bool active);

    TreeProgressionModule& _module;
    const TreeAbilities& _tree;
    engine::Transform& _nodesHolder;
    engine::Transform* _linesHolder = nullptr;
    Templates _templates;
    NodeClick _onNodeClick;
    engine::Vector2 _spacing;
    float _paddingTop;
    float _paddingBottom;
    engine::Container* _resolver;
    float _verticalSize = 0.0f;
    std::map<std::int32_t, std::pair<const TreeAbilityData*, engine::Ref<TreeAbilityUI>>> _spawnedNodes;
    // Every line made, with its kind; the first `_drawn` of the list are shown.
    std::vector<std::pair<engine::Ref<engine::UiLine>, bool>> _lines;
};

}  // namespace game

/*
 * Turns one tree's data into node widgets and connecting lines on a page. BuildTree must run
 * first: it fills _spawnedNodes, which the line drawing, state updates and lookups all work from.
 * Progress is never stored here but asked of the module on each refresh.
 * CreateConnectionsBetweenNodes hides every line and takes them back one at a time through
 * TakeLine, so repeated refreshes reuse lines instead of piling them up.
 */
#include "game/UI/TreeProgression/TreeView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"

namespace game {

TreeView::TreeView(TreeProgressionModule& module, const TreeAbilities& tree, engine::Transform& holder,
                   Templates templates, NodeClick onNodeClick, engine::Vector2 spacing, float paddingTop,
                   float paddingBottom, engine::Container* resolver)
    : _module(module),
      _tree(tree),
      _nodesHolder(holder),
      _templates(templates),
      _onNodeClick(std::move(onNodeClick)),
      _spacing(spacing),
      _paddingTop(paddingTop),
      _paddingBottom(paddingBottom),
      _resolver(resolver) {
    // The page's first child becomes the parent of the lines. This has to be read before BuildTree
    // adds nodes, or on an empty page a node widget would be taken for it.
    if (_nodesHolder.ChildCount() > 0) _linesHolder = &_nodesHolder.GetChild(0);
}

void TreeView::BuildTree() {
    std::vector<const TreeAbilityData*> generation;
    if (const TreeAbilityData* start = _tree.GetFirstNode()) generation.push_back(start);
    while (!generation.empty()) {
        // Creating the whole generation before gathering children puts it in _spawnedNodes, so
        // links back to it are skipped below.
        for (const TreeAbilityData* node : generation) CreateNode(*node);
        std::vector<const TreeAbilityData*> next;
        for (const TreeAbilityData* parent : generation) {
            for (const TreeAbilityData* child : _tree.GetNodeChildren(parent->ID)) {
                // A child with several parents is queued once. If 1 leads to 2 and 3, and both
                // lead to 4, the generations are {1}, {2, 3} and {4}.
                if (std::find(next.begin(), next.end(), child) != next.end() ||
                    _spawnedNodes.contains(child->ID))
                    continue;
                next.push_back(child);
            }
        }
        generation = std::move(next);
    }
    float lowest = std::numeric_limits<float>::max();
    for (const auto& [id, entry] : _spawnedNodes)
        if (TreeAbilityUI* widget = entry.second.Get())
            lowest = std::min(lowest, widget->GetObject().GetRectTransform()->AnchoredPosition().y);
    if (_spawnedNodes.empty()) lowest = 0.0f;
    // With paddings of -120 and 120, a lowest node at y = -720 gives 720 + 120 + 120 = 960; a tree
    // without nodes gives 240.
    _verticalSize = std::abs(lowest) + std::abs(_paddingTop) + std::abs(_paddingBottom);
}

void TreeView::CreateNode(const TreeAbilityData& node) {
    // Without a template the node gets no map entry either, so lines and state updates pass it by.
    if (!_templates.Node) return;
    TreeAbilityUI& widget = _resolver
                                ? engine::Instantiate(*_resolver, *_templates.Node, &_nodesHolder, false)
                                : engine::Instantiate(*_templates.Node, &_nodesHolder, false);
    widget.GetObject().SetName("Node" + std::to_string(node.ID));
    widget.GetObject().SetActive(true);
    // Grid position (1, -2) with spacing 200 and top padding -120 lands at (200, -520).
    if (engine::RectTransform* rect = widget.GetObject().GetRectTransform())
        rect->SetAnchoredPosition(
            {node.PositionInUI.x * _spacing.x, node.PositionInUI.y * _spacing.y + _paddingTop});
    const TreeProgressionModule::NodeInfo info = _module.GetInfo(_tree.Id, node);
    const TreeAbilities::TreeType type = _tree.Id;
    // The click handler captures this view and the node by reference, so both must stay at their
    // addresses while the widget can be clicked.
    widget.SetUp(node.ActiveState, node.InactiveState, info.Opened, info.Level, info.MaxLevel,
                 [this, type, &node] {
                     if (_onNodeClick) _onNodeClick(type, node);
                 });
    _spawnedNodes[node.ID] = {&node, engine::Ref<TreeAbilityUI>(&widget)};
}

TreeAbilityUI* TreeView::Widget(std::int32_t id) const {
    auto found = _spawnedNodes.find(id);
    return found == _spawnedNodes.end() ? nullptr : found->second.second.Get();
}

// Inactive lines form the free pool, and a new line is made only when none of the wanted kind is
// free. The caller must have checked that the template exists.
engine::UiLine& TreeView::TakeLine(bool active) {
    for (auto& [line, kind] : _lines) {
        engine::UiLine* existing = line.Get();
        // The kind has to match because a line's look comes from the template it was copied from.
        if (existing && kind == active && !existing->GetObject().ActiveSelf()) {
            existing->GetObject().SetActive(true);
            return *existing;
        }
    }
    const engine::UiLine* source = active ? _templates.ActiveLine : _templates.InactiveLine;
    engine::Transform* parent = _linesHolder ? _linesHolder : &_nodesHolder;
    engine::UiLine& line = engine::Instantiate(*source, parent, false);
    line.GetObject().SetActive(true);
    _lines.emplace_back(engine::Ref<engine::UiLine>(&line), active);
    return line;
}

// Goes through world space because the widget and the line can have different parents. Using the
// rect's middle makes the result independent of the pivot: x = 0 with width 100 gives 50, x = -50
// gives 0.
engine::Vector2 TreeView::CenterInLineSpace(const TreeAbilityUI& widget,
                                            const engine::Transform& lineSpace) const {
    engine::RectTransform* rect = widget.GetObject().GetRectTransform();
    if (!rect) return {0.0f, 0.0f};
    const engine::Rect r = rect->GetRect();
    const engine::Vector3 local{r.x + r.width / 2.0f, r.y + r.height / 2.0f, 0.0f};
    const engine::Vector3 world = rect->TransformPoint(local);
    const engine::Vector3 inLine = lineSpace.InverseTransformPoint(world);
    return {inLine.x, inLine.y};
}

void TreeView::CreateConnectionsBetweenNodes() {
    // Hiding every line first returns them all to the pool; otherwise lines from the last drawing
    // would stay beside the new ones.
    for (auto& [line, kind] : _lines)
        if (engine::UiLine* existing = line.Get()) existing->GetObject().SetActive(false);
    if (!_templates.ActiveLine || !_templates.InactiveLine) return;
    for (const auto& [parentId, parent] : _spawnedNodes) {
        TreeAbilityUI* parentWidget = parent.second.Get();
        if (!parentWidget) continue;
        // Asked once per parent, since all lines to its children share the same state: a maxed-out
        // node with two children gives two active lines.
        const bool active = _module.IsNodeMaxedOut(_tree.Id, *parent.first);
        for (const auto& [childId, child] : _spawnedNodes) {
            const auto& parents = child.first->Parents;
            TreeAbilityUI* childWidget = child.second.Get();
            // A child names its parents by ID, and a line is drawn only where both ends have a
            // live widget.
            if (!childWidget || std::find(parents.begin(), parents.end(), parentId) == parents.end())
                continue;
            engine::UiLine& line = TakeLine(active);
            // The points are converted into this line's own space, so the line must be taken
            // first. The child's end comes first, then the parent's.
            line.SetPoints({CenterInLineSpace(*childWidget, line.GetObject().GetTransform()),
                            CenterInLineSpace(*parentWidget, line.GetObject().GetTransform())});
        }
    }
}

// Updates the existing widgets in place; positions and lines are left alone, so a change that
// maxes out a node also needs CreateConnectionsBetweenNodes.
void TreeView::UpdateAbilitiesState() {
    for (const auto& [id, entry] : _spawnedNodes) {
        TreeAbilityUI* widget = entry.second.Get();
        if (!widget) continue;
        const TreeProgressionModule::NodeInfo info = _module.GetInfo(_tree.Id, *entry.first);
        widget->UpdateState(info.Opened, info.Level, info.MaxLevel);
    }
}

// Lines waiting in the pool are inactive and therefore left out.
std::vector<std::pair<engine::UiLine*, bool>> TreeView::Lines() const {
    std::vector<std::pair<engine::UiLine*, bool>> lines;
    for (const auto& [line, kind] : _lines)
        if (engine::UiLine* existing = line.Get(); existing && existing->GetObject().ActiveSelf())
            lines.emplace_back(existing, kind);
    return lines;
}

}  // namespace game

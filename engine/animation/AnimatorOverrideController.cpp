/*
 * Layers clip replacements over another controller without touching its graph. Replacements sit in
 * a list parallel to the graph's clips: names are turned into clip indices when overrides are set,
 * and playback then resolves by index alone. A slot without a replacement defers to the base,
 * which may be an override controller itself, so overrides can be stacked.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/core/Exceptions.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(RuntimeAnimatorControllerPtr base) {
    SetBaseController(std::move(base));
}

void AnimatorOverrideController::SetBaseController(RuntimeAnimatorControllerPtr base) {
    // With itself as base, Graph() would call itself without end.
    if (base.get() == this) throw ArgumentException("An override controller cannot override itself");
    _base = std::move(base);
    // Sized from the new graph, so _base must be assigned first. The size is zero when there is no
    // graph.
    _replacements.assign(Graph() ? Graph()->Clips().size() : 0, nullptr);
}

AnimationClipPtr AnimatorOverrideController::Get(std::string_view originalName) const {
    const AnimatorController* graph = Graph();
    const int index = graph ? graph->FindClip(originalName) : -1;
    return index < 0 ? nullptr : ResolveClipPtr(index);
}

void AnimatorOverrideController::Set(std::string_view originalName, AnimationClipPtr replacement) {
    const AnimatorController* graph = Graph();
    const int index = graph ? graph->FindClip(originalName) : -1;
    if (index < 0) {
        throw KeyNotFoundException("Override controller '" + Name() + "' has no clip named '" +
                                   std::string(originalName) + "'");
    }
    // A null replacement is stored as it is, and the resolve methods read it as no override.
    _replacements[static_cast<std::size_t>(index)] = std::move(replacement);
}

void AnimatorOverrideController::GetOverrides(std::vector<ClipPair>& overrides) const {
    const AnimatorController* graph = Graph();
    if (!graph) return;
    // The first of the pair is the graph's own clip, even where a base override controller already
    // replaces it.
    for (std::size_t i = 0; i < graph->Clips().size(); ++i)
        overrides.emplace_back(graph->Clips()[i], _replacements[i]);
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
    const AnimatorController* graph = Graph();
    if (!graph) return;
    // Originals are matched by name, not by pointer. Clips that no pair mentions keep their
    // current replacement, and if two pairs name the same clip the later one wins.
    for (const auto& [original, replacement] : overrides) {
        if (!original) continue;
        const int index = graph->FindClip(original->Name());
        if (index >= 0) _replacements[static_cast<std::size_t>(index)] = replacement;
    }
}

const AnimationClip* AnimatorOverrideController::ResolveClip(int index) const {
    if (index < 0 || index >= static_cast<int>(_replacements.size())) return nullptr;
    if (const AnimationClip* replacement = _replacements[static_cast<std::size_t>(index)].get())
        return replacement;
    // _base cannot be null here: a valid index means the list is not empty, and it is filled only
    // from a base that has a graph.
    return _base->ResolveClip(index);
}

AnimationClipPtr AnimatorOverrideController::ResolveClipPtr(int index) const {
    if (index < 0 || index >= static_cast<int>(_replacements.size())) return nullptr;
    if (const auto& replacement = _replacements[static_cast<std::size_t>(index)]) return replacement;
    return _base->ResolveClipPtr(index);
}

}  // namespace engine

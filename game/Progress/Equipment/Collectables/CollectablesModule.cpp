#include "game/Progress/Equipment/Collectables/CollectablesModule.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

CollectablesModule::CollectablesModule() : _ownState(std::make_unique<CollectablesState>()) {}

CollectablesModule::CollectablesModule(LazyState<CollectablesState>& state) : _state(&state) {
    engine::Log::Debug("Create module: game::CollectablesModule");
}

CollectablesState& CollectablesModule::State() {
    return _state ? _state->Value() : *_ownState;
}

std::int32_t CollectablesModule::CollectablesSetLvl(std::string_view setId) {
    auto& collections = State().Collections;
    auto found = collections.find(setId);
    if (found == collections.end()) found = collections.emplace(std::string(setId), 0).first;
    return found->second;
}

void CollectablesModule::SetLevel(std::string setId, std::int32_t level) {
    State().Collections[std::move(setId)] = level;
}

std::vector<std::int32_t> CollectablesModule::GetCollectionCounts() {
    std::vector<std::int32_t> counts;
    for (const auto& [id, count] : State().Collections) counts.push_back(count);
    return counts;
}

std::int64_t CollectablesModule::GetTotalCollectableCount() {
    std::int64_t total = 0;
    for (const auto& [id, count] : State().Collections) total += count;
    return total;
}

}  // namespace game

/*
 * Keeps one number per collectable set and derives everything else from it: the pieces of a set
 * are collected in the order of its configuration, so a count of 3 means that pieces 0, 1 and 2
 * are owned. Unlocking raises the count first and then tells analytics, the unseen badge and the
 * message subscribers. The battle effects are not stored but rebuilt from the counts and the
 * definitions at each request. Methods that need the set's configuration throw for an unknown id,
 * while the effect walk skips such a set.
 */
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"

namespace game {

// With no definitions here, the effect lists stay empty and the methods that need a set's
// configuration throw.
CollectablesModule::CollectablesModule() : _ownState(std::make_unique<CollectablesState>()) {}

CollectablesModule::CollectablesModule(LazyState<CollectablesState>& state, IDefinitionsProvider& definitions,
                                       engine::IPublisher<ApplyBoosterEffectEvent>& applyBoosterEffect,
                                       IAnalyticsProvider& analytics, UnSeenResourcesModule& unSeenResources,
                                       engine::IPublisher<UniqueItemReceivedEvent>& uniqueItemReceived,
                                       engine::IPublisher<FeatureChangeEvent>& featureChanged)
    : _state(&state),
      _definitions(&definitions),
      _applyBoosterEffect(&applyBoosterEffect),
      _analytics(&analytics),
      _unSeenResources(&unSeenResources),
      _uniqueItemReceived(&uniqueItemReceived),
      _featureChanged(&featureChanged) {
    engine::Log::Debug("Create module: game::CollectablesModule");
}

// The module has either the lazy record or its own one, never both: _ownState is null when _state
// is set, so _state must be tested first.
CollectablesState& CollectablesModule::State() {
    return _state ? _state->Value() : *_ownState;
}

// Looks the id up as a view first, so a key string is built only when the set has to be added.
std::int32_t CollectablesModule::CollectablesSetLvl(std::string_view collectionId) {
    auto& collections = State().Collections;
    auto found = collections.find(collectionId);
    if (found == collections.end()) found = collections.emplace(std::string(collectionId), 0).first;
    return found->second;
}

// The reading twin of CollectablesSetLvl: a missing set gives 0 and the saved map stays as it was.
std::int32_t CollectablesModule::CountOf(std::string_view collectionId) {
    const auto& collections = State().Collections;
    const auto found = collections.find(collectionId);
    return found == collections.end() ? 0 : found->second;
}

// The lookup that does not throw, for walking saved ids that the definitions may no longer have.
const CollectableSetConfig* CollectablesModule::FindSet(std::string_view collectionId) {
    CollectableSetConfig* set = nullptr;
    if (_definitions) _definitions->TryGet(collectionId, set);
    return set;
}

const CollectableSetConfig& CollectablesModule::GetCollectableSetConfig(std::string_view collectionId) {
    if (!_definitions)
        throw engine::KeyNotFoundException("No collectable sets to find " + std::string(collectionId));
    return _definitions->Get<CollectableSetConfig>(collectionId);
}

bool CollectablesModule::IsCollectionComplete(std::string_view collectionId) {
    return CountOf(collectionId) >= GetCollectableSetConfig(collectionId).MaxLvl();
}

std::int32_t CollectablesModule::GetMissingCountForCompleteCollection(std::string_view collectionId) {
    // A saved count can exceed the set, for example 7 after the set was cut to 5 pieces; the
    // difference of -2 then becomes 0.
    return std::max(0, GetCollectableSetConfig(collectionId).MaxLvl() - CountOf(collectionId));
}

const CollectableConfig* CollectablesModule::GetNextCollectable(std::string_view collectionId) {
    const CollectableSetConfig& set = GetCollectableSetConfig(collectionId);
    const std::int32_t collected = CollectablesSetLvl(collectionId);
    // The count is also the index of the next piece: with 2 collected, index 2 is the third one.
    // The range check keeps a negative or too large saved count from reaching the list.
    if (collected < 0 || collected >= set.MaxLvl()) return nullptr;
    return &set.Collectables[static_cast<std::size_t>(collected)];
}

const CollectableConfig* CollectablesModule::UnlockNextCollectable(std::string_view collectionId,
                                                                   std::string_view source,
                                                                   std::string_view eventName) {
    // Fetched before anything changes, so an unknown id throws without leaving a count behind.
    const CollectableSetConfig& set = GetCollectableSetConfig(collectionId);
    if (CountOf(collectionId) >= set.MaxLvl()) return nullptr;
    // Raised before the messages go out, so a subscriber that asks this module already sees the
    // new piece.
    const std::int32_t count = ++State().Collections[std::string(collectionId)];
    if (_analytics) {
        _analytics->TrackEvent(
            "CollectableReceived",
            AnalyticsParameters{
                {"SetName", std::string(collectionId)}, {"PartName", count}, {"Source", std::string(source)}},
            AnalyticsNetworkType::Tenjin);
        _analytics->TrackEvent("collectable_received", AnalyticsParameters{{"event", std::string(eventName)}},
                               AnalyticsNetworkType::Firebase);
    }
    if (_unSeenResources) _unSeenResources->AddUnseenCollectable(std::string(collectionId));
    // The count already includes this piece, so its index is one less: going from 2 to 3 unlocks
    // index 2.
    const CollectableConfig& piece = set.Collectables[static_cast<std::size_t>(count - 1)];
    const BoosterEffectData* booster = piece.Effect.Effect.Get();
    // An enemy-side effect is not published here; it takes part through AddEffectsForEnemyByTag.
    if (booster && !booster->IsForEnemies() && _applyBoosterEffect) {
        _applyBoosterEffect->Publish(ApplyBoosterEffectEvent{
            booster, Faction::Player, static_cast<float>(piece.Effect.Stacks), EquipType::None});
    }
    if (_uniqueItemReceived)
        _uniqueItemReceived->Publish(UniqueItemReceivedEvent{ReceivedItemType::Collectable});
    if (_featureChanged) _featureChanged->Publish(FeatureChangeEvent{GameFeature::Collectables});
    return &piece;
}

// Stores the level unchecked and sends no messages. The effect walk caps a level above the set's
// size.
void CollectablesModule::SetLevel(std::string setId, std::int32_t level) {
    State().Collections[std::move(setId)] = level;
}

std::vector<std::int32_t> CollectablesModule::GetCollectionCounts() {
    std::vector<std::int32_t> counts;
    for (const auto& [id, count] : State().Collections) counts.push_back(count);
    return counts;
}

// Counts the sets as saved, including those whose definition is gone and without capping them at
// the set's size.
std::int64_t CollectablesModule::GetTotalCollectableCount() {
    std::int64_t total = 0;
    for (const auto& [id, count] : State().Collections) total += count;
    return total;
}

// Calls visit for each collected piece that has an effect; both effect lists are built on it, so
// the rules for what counts as collected live in one place. A count of 6 in a set of 4 visits
// indexes 0 to 3, and a count of 0 or less visits nothing. The visitor must not add or remove
// sets, as the saved map is being iterated.
template <class F>
void CollectablesModule::ForEachCollectedPiece(F&& visit) {
    for (const auto& [id, count] : State().Collections) {
        const CollectableSetConfig* set = FindSet(id);
        if (!set) continue;
        // A set shortened in a later configuration gives the pieces it still has.
        const std::int32_t collected = std::min(count, set->MaxLvl());
        for (std::int32_t i = 0; i < collected; ++i) {
            const CollectableConfig& piece = set->Collectables[static_cast<std::size_t>(i)];
            if (const BoosterEffectData* booster = piece.Effect.Effect.Get()) visit(piece, *booster);
        }
    }
}

// Appends to the list and keeps what other providers have put there.
void CollectablesModule::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    ForEachCollectedPiece([&results](const CollectableConfig& piece, const BoosterEffectData& booster) {
        if (!booster.IsForEnemies()) results.emplace_back(piece.Effect);
    });
}

void CollectablesModule::AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag) {
    ForEachCollectedPiece([&boosters](const CollectableConfig& piece, const BoosterEffectData& booster) {
        if (booster.IsForEnemies()) boosters.emplace_back(piece.Effect);
    });
}

}  // namespace game

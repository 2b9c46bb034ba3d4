/*
 * Edits and queries the record of what is still unseen. Changes go through State() and end in
 * Changed, which marks the record and, on request, publishes the refresh event. The lists differ
 * in meaning: an entry in NewResources, Pets or PetsInfos is something unseen, while an entry in
 * UnlockedTabs is a tab already seen.
 */
#include "game/Progress/GameResources/UnSeenResourcesModule.h"

#include <algorithm>

#include "engine/di/TypeId.h"

namespace game {

UnSeenResourcesModule::UnSeenResourcesModule(LazyState<UnSeenGameResourcesState>& state,
                                             engine::IPublisher<UnSeenChangedEvent>& changed)
    : MetaModuleBase(state, engine::TypeNameOf<UnSeenResourcesModule>()), _changed(changed) {}

void UnSeenResourcesModule::Changed(bool publish) {
    // Marked before publishing, so a subscriber finds the record already edited and flagged.
    State().SetChanged();
    if (publish) _changed.Publish(UnSeenChangedEvent{});
}

void UnSeenResourcesModule::Add(const engine::Guid& guid) {
    State().NewResources.insert(guid);
    Changed(true);
}

bool UnSeenResourcesModule::HasNew(const std::function<bool(const engine::Guid&)>& predicate) {
    // Calling an empty std::function throws, so a missing predicate is answered here.
    if (!predicate) return AnyNew();
    const auto& unseen = State().NewResources;
    return std::any_of(unseen.begin(), unseen.end(), predicate);
}

void UnSeenResourcesModule::MarkResourcesAsSeen(const std::vector<engine::Guid>* guids) {
    // Null and an empty list differ: the empty list erases nothing, yet still marks and publishes.
    if (!guids) {
        State().NewResources.clear();
    } else {
        for (const engine::Guid& guid : *guids) State().NewResources.erase(guid);
    }
    Changed(true);
}

void UnSeenResourcesModule::MarkResourceIsSeen(const engine::Guid& guid) {
    State().NewResources.erase(guid);
    Changed(true);
}

void UnSeenResourcesModule::Remove(const engine::Guid& guid) {
    State().NewResources.erase(guid);
    Changed(false);
}

bool UnSeenResourcesModule::TabSeen(InventoryTabType tab) {
    const auto& tabs = State().UnlockedTabs;
    return std::find(tabs.begin(), tabs.end(), tab) != tabs.end();
}

void UnSeenResourcesModule::MarkTabSeen(InventoryTabType tab) {
    // Each tab once: the badges refresh often and would grow the saved list at every refresh.
    if (!TabSeen(tab)) State().UnlockedTabs.push_back(tab);
    Changed(true);
}

void UnSeenResourcesModule::AddUnseenCollectable(const std::string& id) {
    // try_emplace keeps an existing entry as it is: an id stored as false stays false.
    State().Collections.try_emplace(id, true);
    Changed(true);
}

void UnSeenResourcesModule::MarkCollectableSeen(std::string_view id) {
    auto& collections = State().Collections;
    // The map's std::less<> allows a lookup by string_view without building a string.
    auto found = collections.find(id);
    if (found == collections.end()) return;
    collections.erase(found);
    Changed(true);
}

bool UnSeenResourcesModule::AnyNewCollectable() {
    const auto& collections = State().Collections;
    // The flag decides, not the presence of an entry, since a stored entry may be false.
    return std::any_of(collections.begin(), collections.end(),
                       [](const auto& entry) { return entry.second; });
}

void UnSeenResourcesModule::AddUnlockedPet(const std::string& petId) {
    // PetNotSeen means the pet is already listed, so each pet is added once.
    if (PetNotSeen(petId)) return;
    State().Pets.push_back(petId);
    Changed(true);
}

void UnSeenResourcesModule::MarkUnlockedPetSeen(std::string_view petId) {
    auto& pets = State().Pets;
    auto found = std::find(pets.begin(), pets.end(), petId);
    if (found == pets.end()) return;
    pets.erase(found);
    Changed(true);
}

// A pet never added and a pet already looked at both give false.
bool UnSeenResourcesModule::PetNotSeen(std::string_view petId) {
    const auto& pets = State().Pets;
    return std::find(pets.begin(), pets.end(), petId) != pets.end();
}

void UnSeenResourcesModule::AddUnlockedPetInfo(const std::string& petId, std::int32_t lvl) {
    // The first level of a pet creates its list. Repeats are kept: level 3 added twice takes two
    // calls of MarkUnlockedPetInfoSeen to clear.
    State().PetsInfos[petId].push_back(lvl);
    Changed(true);
}

bool UnSeenResourcesModule::PetInfoNotSeen(const std::string& petId, std::int32_t lvl) {
    const auto& levels = State().PetsInfos[petId];
    return std::find(levels.begin(), levels.end(), lvl) != levels.end();
}

void UnSeenResourcesModule::MarkUnlockedPetInfoSeen(const std::string& petId, std::int32_t lvl) {
    auto& levels = State().PetsInfos[petId];
    auto found = std::find(levels.begin(), levels.end(), lvl);
    if (found == levels.end()) return;
    levels.erase(found);
    Changed(true);
}

bool UnSeenResourcesModule::AnyNewUnlockedPetInfo() {
    const auto& infos = State().PetsInfos;
    // A key may hold an empty list, for instance after its last level was marked seen, so the
    // lists are tested and not the keys.
    return std::any_of(infos.begin(), infos.end(), [](const auto& entry) { return !entry.second.empty(); });
}

}  // namespace game

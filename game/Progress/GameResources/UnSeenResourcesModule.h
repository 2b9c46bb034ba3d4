#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/UnSeenGameResourcesState.h"

namespace game {

// Remembers what the player has not looked at yet: unique items, inventory tabs, newly unlocked pets and
// pet levels, collectable sets. Every change marks the record changed; the ones marked below also
// publish UnSeenChangedEvent, on which the badges refresh.
class UnSeenResourcesModule : public MetaModuleBase<UnSeenGameResourcesState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies =
        engine::TypeList<LazyState<UnSeenGameResourcesState>&, engine::IPublisher<UnSeenChangedEvent>&>;

    UnSeenResourcesModule(LazyState<UnSeenGameResourcesState>& state,
                          engine::IPublisher<UnSeenChangedEvent>& changed);

    // Publishes.
    void Add(const engine::Guid& guid);
    const std::set<engine::Guid>& AllUnseen() { return State().NewResources; }
    bool AnyNew() { return !State().NewResources.empty(); }
    // Without a predicate, AnyNew.
    bool HasNew(const std::function<bool(const engine::Guid&)>& predicate = {});
    bool Contains(const engine::Guid& guid) { return State().NewResources.contains(guid); }
    // Null clears the whole set. Publishes, also when nothing was removed.
    void MarkResourcesAsSeen(const std::vector<engine::Guid>* guids);
    // Publishes, also when the GUID was not there.
    void MarkResourceIsSeen(const engine::Guid& guid);
    // Does not publish.
    void Remove(const engine::Guid& guid);

    bool TabSeen(InventoryTabType tab);
    // Appends a tab not yet seen; publishes in every case.
    void MarkTabSeen(InventoryTabType tab);

    // Publishes in every case.
    void AddUnseenCollectable(const std::string& id);
    // Publishes only when removed.
    void MarkCollectableSeen(std::string_view id);
    bool AnyNewCollectable();

    // Publishes only when added.
    void AddUnlockedPet(const std::string& petId);
    // Publishes only when removed.
    void MarkUnlockedPetSeen(std::string_view petId);
    bool PetNotSeen(std::string_view petId);
    bool AnyNewUnlockedPet() { return !State().Pets.empty(); }
    // Publishes.
    void AddUnlockedPetInfo(const std::string& petId, std::int32_t lvl);
    bool PetInfoNotSeen(const std::string& petId, std::int32_t lvl);
    // Removes one occurrence; publishes only when removed.
    void MarkUnlockedPetInfoSeen(const std::string& petId, std::int32_t lvl);
    bool AnyNewUnlockedPetInfo();

private:
    void Changed(bool publish);

    engine::IPublisher<UnSeenChangedEvent>& _changed;
};

}  // namespace game

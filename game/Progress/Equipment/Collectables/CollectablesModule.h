#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Progress/Equipment/Collectables/CollectablesState.h"

namespace game {

// How many pieces of each collectable set the player has collected, kept in the saved record. The
// sets' definitions, unlocking and the pieces' effects come with the collectables' screens.
class CollectablesModule : public IModule {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies = engine::TypeList<LazyState<CollectablesState>&>;

    // Over a record of its own that nothing saves (screens' tests).
    CollectablesModule();
    // Over the saved record, read on first use; logs "Create module: game::CollectablesModule".
    explicit CollectablesModule(LazyState<CollectablesState>& state);

    CollectablesState& State() override;

    // The pieces collected of the set; a set never seen is added with 0.
    virtual std::int32_t CollectablesSetLvl(std::string_view setId);
    void SetLevel(std::string setId, std::int32_t level);
    void ResetCollection(std::string_view setId) { SetLevel(std::string(setId), 0); }
    // Every set's collected count, in the map's order.
    std::vector<std::int32_t> GetCollectionCounts();
    // Their sum (64-bit: no sum of saved counts overflows).
    std::int64_t GetTotalCollectableCount();

private:
    std::unique_ptr<CollectablesState> _ownState;
    LazyState<CollectablesState>* _state = nullptr;
};

}  // namespace game

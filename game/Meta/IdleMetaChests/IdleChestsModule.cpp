/*
 * Opens a chest by pulling its loot box through LootBoxModule and reports the result.
 * GetChestContents checks its preconditions first and counts and publishes only after a successful
 * pull. Either publisher may be null; the chest is then still opened and counted, without that
 * message.
 */
#include "game/Meta/IdleMetaChests/IdleChestsModule.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Meta/IdleMetaChests/ChestEvents.h"
#include "game/Meta/LootBox/LootBoxModule.h"

namespace game {

namespace {
constexpr std::string_view kPullSource = "openChest";
}  // namespace

IdleChestsModule::IdleChestsModule(LazyState<IdleMetaChestsState>& state, LootBoxModule* lootBoxModule,
                                   engine::IPublisher<ChestOpenedEvent>* chestOpenedPublisher,
                                   engine::IPublisher<MetaChestClaimedEvent>* chestClaimedPublisher)
    : MetaModuleBase(state, "game::IdleChestsModule"),
      _lootBoxModule(lootBoxModule),
      _chestOpenedPublisher(chestOpenedPublisher),
      _chestClaimedPublisher(chestClaimedPublisher) {}

bool IdleChestsModule::CanOpenNewChest(const ChestResourceData& chest) {
    // A chest with a wait, say 3600 seconds, gives false; only an OpenTime of 0 seconds gives
    // true.
    return chest.OpenTime.Seconds() == 0;
}

IdleChestRewardsData IdleChestsModule::GetChestContents(const ChestResourceData& chest,
                                                        std::string_view chestSource, bool replaced) {
    // A missing module or config throws with the chest's id before anything is pulled, counted or
    // published.
    if (!_lootBoxModule) {
        throw engine::InvalidOperationException("Chest \"" + chest.Id() +
                                                "\" opens through LootBoxModule, which is not installed");
    }
    const ILootBoxConfig* box = chest.ContentsConfig.Get();
    if (!box) throw engine::InvalidOperationException("Chest \"" + chest.Id() + "\" has no ContentsConfig");
    IdleChestRewardsData contents;
    // A failed pull is no exception: the caller gets `contents` as TryPull left it, and the saved
    // count stays as it was.
    if (!_lootBoxModule->TryPull(*box, kPullSource, contents)) return contents;
    ++State().TotalChestOpenedCount;
    if (_chestOpenedPublisher) _chestOpenedPublisher->Publish(ChestOpenedEvent{chest.Type, 1});
    // The claimed message depends on the chest's SendOpenEvent, the opened one above does not. It
    // carries the chest's address, so the chest must live as long as a subscriber uses it.
    if (chest.SendOpenEvent && _chestClaimedPublisher) {
        _chestClaimedPublisher->Publish(
            MetaChestClaimedEvent{&chest, contents, true, std::string(chestSource), replaced});
    }
    return contents;
}

}  // namespace game

#include "game/Progress/IdleMetaChests/IdleChestsModule.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Utils/EnumExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {
constexpr std::string_view kPullSource = "openChest";
}  // namespace

IdleChestsModule::IdleChestsModule(LazyState<IdleMetaChestsState>& state, LootBoxModule* lootBoxModule,
                                   engine::IPublisher<ChestOpenedEvent>* chestOpenedPublisher,
                                   engine::IPublisher<MetaChestClaimedEvent>* chestClaimedPublisher,
                                   IAnalyticsProvider* analytics, ILevelPassStatistic* levelPassStatistic)
    : MetaModuleBase(state, "game::IdleChestsModule"),
      _lootBoxModule(lootBoxModule),
      _chestOpenedPublisher(chestOpenedPublisher),
      _chestClaimedPublisher(chestClaimedPublisher),
      _analytics(analytics),
      _levelPassStatistic(levelPassStatistic) {}

bool IdleChestsModule::CanOpenNewChest(const ChestResourceData& chest) {
    return chest.OpenTime.Seconds() == 0;
}

const ILootBoxConfig& IdleChestsModule::LootBoxOf(const ChestResourceData& chest) const {
    if (!_lootBoxModule) {
        throw engine::InvalidOperationException("Chest \"" + chest.Id() +
                                                "\" opens through LootBoxModule, which is not installed");
    }
    const ILootBoxConfig* box = chest.ContentsConfig.Get();
    if (!box) throw engine::InvalidOperationException("Chest \"" + chest.Id() + "\" has no ContentsConfig");
    return *box;
}

IdleChestRewardsData IdleChestsModule::GetChestContents(const ChestResourceData& chest,
                                                        std::string_view chestSource, bool replaced) {
    const ILootBoxConfig& box = LootBoxOf(chest);
    IdleChestRewardsData contents;
    if (!_lootBoxModule->TryPull(box, kPullSource, contents)) return contents;
    OnOpened(chest, contents, chestSource, replaced, 1, false);
    return contents;
}

IdleChestRewardsData IdleChestsModule::GetChestContentsForMultiple(const ChestResourceData& chest,
                                                                   std::string_view chestSource) {
    const ILootBoxConfig& box = LootBoxOf(chest);
    IdleChestRewardsData contents;
    if (!_lootBoxModule->TryPullMultiple(box, kPullSource, contents)) return contents;
    OnOpened(chest, contents, chestSource, false, box.CostForMultiple().BoxesCount, true);
    return contents;
}

void IdleChestsModule::OnOpened(const ChestResourceData& chest, const IdleChestRewardsData& contents,
                                std::string_view chestSource, bool replaced, std::int32_t count,
                                bool multiple) {
    State().TotalChestOpenedCount += count;
    if (_chestOpenedPublisher) _chestOpenedPublisher->Publish(ChestOpenedEvent{chest.Type, count});
    if (!chest.SendOpenEvent) return;
    SendOpenEvent(chest, chestSource, replaced, count, multiple);
    if (!_chestClaimedPublisher) return;
    // A multiple opening claims each of its chests with the whole contents.
    for (std::int32_t i = 0; i < count; ++i) {
        _chestClaimedPublisher->Publish(
            MetaChestClaimedEvent{&chest, contents, true, std::string(chestSource), replaced});
    }
}

void IdleChestsModule::SendOpenEvent(const ChestResourceData& chest, std::string_view chestSource,
                                     bool replaced, std::int32_t count, bool multiple) {
    if (!_analytics) return;
    const std::string name = !multiple ? chest.Id() : StringFormat::Format("{0}_x{1}", {chest.Id(), count});
    const std::int32_t progress = _levelPassStatistic ? _levelPassStatistic->WavesCount(LevelMode::Main) : 1;
    AnalyticsParameters parameters{{"ChestName", name},
                                   {"ChestRarity", AnalyticsEnum{EnumExtensions::ToStringCached(chest.Type)}},
                                   {"CurrentMainProgress", progress},
                                   {"Source", std::string(chestSource)},
                                   {"Replaced", replaced}};
    _analytics->TrackEvent("ChestOpened", parameters, AnalyticsNetworkType::DefaultNetworks);
}

}  // namespace game

/*
 * Numbers the origins of grants and registers their names, so that a source can be passed on as
 * text.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// Where a grant comes from; features pass a value's name as the source text.
enum class RewardSource : std::int32_t {
    // Explicit numbers keep a source's value fixed when entries are inserted or reordered.
    MetaShop = 0,
    LeaderboardRewards = 1,
    MainQuest = 2,
    Quests = 3,
    DailyRewards = 4,
    BundleOffers = 5,
    ChapterPacks = 6,
    Subscriptions = 7,
    PurchaseChestSlot = 8,
    PetShowcase = 9,
    LimitedEventRoulette = 10,
    SevenDayEventQuest = 11,
    MiniEvent = 12,
    Promocodes = 13,
    Mail = 14,
    ArtifactsTasks = 15,
    NewTierMiniEvent = 16,
    PetSkinSummonEvent = 17,
};
// This list is separate from the enum, so a new source has to be entered in both; renaming one
// changes the text that grants pass on.
ENGINE_ENUM_NAMES(RewardSource, MetaShop, LeaderboardRewards, MainQuest, Quests, DailyRewards, BundleOffers,
                  ChapterPacks, Subscriptions, PurchaseChestSlot, PetShowcase, LimitedEventRoulette,
                  SevenDayEventQuest, MiniEvent, Promocodes, Mail, ArtifactsTasks, NewTierMiniEvent,
                  PetSkinSummonEvent)

}  // namespace game

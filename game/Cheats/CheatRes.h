/*
 * Names the resources on offer without their wallet ids, which CheatService::ResourceId maps. A
 * member added here needs its name in the table below and a case in that switch; without the case
 * ResourceId returns nothing and AddResource throws.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The resources the developer console can add.
enum class CheatRes : std::int32_t {
    Coins,
    Crystals,
    SkipTicket,
    BossTicket,
    GoldRushTicket,
    CollabTicket,
    LabTicket,
    WorldBossTicket,
    Followers,
    TreeProgressionRes,
    Prism,
    RouletteCurrency,
    RaffleCurrency,
    ArtifactsEssence,
    ArtifactsRoulette,
    ArtifactsSandsOfTime,
    ArtifactsExperience,
    Coffee,
    PetSkinSummon,
};
ENGINE_ENUM_NAMES(CheatRes, Coins, Crystals, SkipTicket, BossTicket, GoldRushTicket, CollabTicket, LabTicket,
                  WorldBossTicket, Followers, TreeProgressionRes, Prism, RouletteCurrency, RaffleCurrency,
                  ArtifactsEssence, ArtifactsRoulette, ArtifactsSandsOfTime, ArtifactsExperience, Coffee,
                  PetSkinSummon)

}  // namespace game

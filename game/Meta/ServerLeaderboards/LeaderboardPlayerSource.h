/*
 * Adapts four game modules to the one narrow interface through which the server leaderboards see
 * the player. The boards depend on that interface alone, and the type lists state what this class
 * provides and what it needs to be built.
 */
#pragma once

#include "engine/di/TypeList.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardPlayerSource.h"

namespace game {

// Declarations are enough because the class holds only references; the full headers are needed
// just where the methods are defined.
class ChapterPassModule;
class CustomizationModule;
class LevelPassStatisticModule;
class PlayerInfoModule;

// The player as the profile, the customization and the main mode's progress tell it.
class LeaderboardPlayerSource final : public ILeaderboardPlayerSource {
public:
    using Interfaces = engine::TypeList<ILeaderboardPlayerSource>;
    using Dependencies = engine::TypeList<CustomizationModule&, PlayerInfoModule&, LevelPassStatisticModule&,
                                          ChapterPassModule&>;

    // Takes the modules in the order of Dependencies and stores references without owning them, so
    // all four must outlive this object.
    LeaderboardPlayerSource(CustomizationModule& customization, PlayerInfoModule& playerInfo,
                            LevelPassStatisticModule& levelPassStatistic, ChapterPassModule& chapterPass)
        : _customization(customization),
          _playerInfo(playerInfo),
          _levelPassStatistic(levelPassStatistic),
          _chapterPass(chapterPass) {}

    std::string PlayerName() override;
    PlayerInfoShared PlayerInfo() override;
    GroupingParams Grouping() override;
    PartTier CurrentTier() override;
    const AvatarDefinition* CurrentAvatar() override;
    const FrameDefinition* CurrentFrame() override;
    const AvatarDefinition* GetAvatar(std::string_view id) override;
    const FrameDefinition* GetFrame(std::string_view id) override;

private:
    CustomizationModule& _customization;
    PlayerInfoModule& _playerInfo;
    LevelPassStatisticModule& _levelPassStatistic;
    ChapterPassModule& _chapterPass;
};

}  // namespace game

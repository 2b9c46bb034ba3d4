/*
 * Answers the leaderboards' questions about the player by asking the profile, customization and
 * progress modules at every call. Nothing is cached, so a changed name, avatar or tier shows in
 * the next answer.
 */
#include "game/Meta/ServerLeaderboards/LeaderboardPlayerSource.h"

#include "game/Data/LevelMode.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"

namespace game {

std::string LeaderboardPlayerSource::PlayerName() {
    return _playerInfo.GetPlayerName();
}

PlayerInfoShared LeaderboardPlayerSource::PlayerInfo() {
    return {_playerInfo.GetPlayerName(), _customization.CurrentAvatar.Value().Id,
            _customization.CurrentFrame.Value().Id};
}

GroupingParams LeaderboardPlayerSource::Grouping() {
    // The tier travels as its enum number, so renumbering PartTier would change the grouping sent.
    // Both values must come from the same mode.
    return {static_cast<std::int32_t>(_chapterPass.GetCurrentTier(LevelMode::Main)),
            _levelPassStatistic.WavesCount(LevelMode::Main)};
}

PartTier LeaderboardPlayerSource::CurrentTier() {
    return _chapterPass.GetCurrentTier(LevelMode::Main);
}

const AvatarDefinition* LeaderboardPlayerSource::CurrentAvatar() {
    // The current id goes through the same lookup as other players' ids. It returns a reference,
    // so the pointer here is never null.
    return &_customization.GetAvatar(_customization.CurrentAvatar.Value().Id);
}

const FrameDefinition* LeaderboardPlayerSource::CurrentFrame() {
    return &_customization.GetFrame(_customization.CurrentFrame.Value().Id);
}

const AvatarDefinition* LeaderboardPlayerSource::GetAvatar(std::string_view id) {
    return &_customization.GetAvatar(id);
}

const FrameDefinition* LeaderboardPlayerSource::GetFrame(std::string_view id) {
    return &_customization.GetFrame(id);
}

}  // namespace game

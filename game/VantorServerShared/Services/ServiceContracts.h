#pragma once

#include <string_view>

namespace game {

// The game server's services and the path of each method ("Service/Method"; on the wire it travels
// after a slash). Request bodies are the method's packed arguments (MessagePackSerializer::PackArguments).
struct IAccountInfoService {
    // [id, nickName, version] -> AccountInfoResult
    static constexpr std::string_view GetUserInfo = "IAccountInfoService/GetUserInfo";
    // nil -> timestamp
    static constexpr std::string_view GetUtcTime = "IAccountInfoService/GetUtcTime";
};

struct ISaveLoadService {
    // [id, nickName, states (bin), connectionSource, saveNumber] -> bool
    static constexpr std::string_view SaveCompressed = "ISaveLoadService/SaveCompressed";
    // [id, nickName] -> StatesResponseCompressed
    static constexpr std::string_view LoadCompressed = "ISaveLoadService/LoadCompressed";
    // [id, nickName, states (pairs), connectionSource, saveNumber] -> bool; the game does not call it.
    static constexpr std::string_view Save = "ISaveLoadService/Save";
    // [id, nickName] -> StatesResponse; the game does not call it.
    static constexpr std::string_view Load = "ISaveLoadService/Load";
};

struct IMailService {
    // userId -> list of MailItem
    static constexpr std::string_view GetItems = "IMailService/GetItems";
    // [userId, guid] -> bool
    static constexpr std::string_view Claim = "IMailService/Claim";
    static constexpr std::string_view Delete = "IMailService/Delete";
};

struct IPromocodeService {
    // [userId, promocodeId] -> PromocodeResponse
    static constexpr std::string_view Activate = "IPromocodeService/Activate";
};

struct ILeaderboardService {
    // LeaderboardRequestDataFull -> LeaderboardGroupDataShared
    static constexpr std::string_view GetOrCreateCurrentGroupData =
        "ILeaderboardService/GetOrCreateCurrentGroupData";
    // LeaderboardRequestDataWithCount -> LeaderboardGroupDataShared
    static constexpr std::string_view SetPoints = "ILeaderboardService/SetPoints";
    // LeaderboardRequestData -> timestamp
    static constexpr std::string_view GetTimeOfNextLeaderboard =
        "ILeaderboardService/GetTimeOfNextLeaderboard";
    // LeaderboardRequestData -> RewardDataShared
    static constexpr std::string_view GetUnclaimedRewards = "ILeaderboardService/GetUnclaimedRewards";
    // LeaderboardRequestDataWithInfo -> nil
    static constexpr std::string_view SetPlayerInfo = "ILeaderboardService/SetPlayerInfo";
    // GUID text -> LeaderboardPrizesShared
    static constexpr std::string_view GetRewardsForGroup = "ILeaderboardService/GetRewardsForGroup";
    // LeaderboardRequestData -> nil
    static constexpr std::string_view ClaimRewards = "ILeaderboardService/ClaimRewards";
    // nil -> nil; the game does not call it.
    static constexpr std::string_view UpdateConfigs = "ILeaderboardService/UpdateConfigs";
};

}  // namespace game

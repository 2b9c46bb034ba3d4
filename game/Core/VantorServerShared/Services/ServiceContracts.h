#pragma once

#include <cstdint>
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

// Declared by the server; the game does not call them.
struct ILikeDislikeService {
    // encryptedId -> int32
    static constexpr std::string_view LikesCount = "ILikeDislikeService/LikesCount";
    static constexpr std::string_view DislikesCount = "ILikeDislikeService/DislikesCount";
    // [decodedUserIdBy, encryptedId] -> nil
    static constexpr std::string_view Like = "ILikeDislikeService/Like";
    static constexpr std::string_view Dislike = "ILikeDislikeService/Dislike";
    // [decodedUserIdBy, encodedUseIdTarget] -> bool
    static constexpr std::string_view IsLikedBy = "ILikeDislikeService/IsLikedBy";
    static constexpr std::string_view IsDislikedBy = "ILikeDislikeService/IsDislikedBy";
};

struct IPeriodicalLeaderBoardService {
    // [userId, leaderBoardType] -> [bool, timestamp]
    static constexpr std::string_view GetInfo = "IPeriodicalLeaderBoardService/GetInfo";
};

// The id of a chat hub method: the FNV-1a 32-bit hash of its name.
constexpr std::uint32_t ChatHubMethodId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The chat hub: one streaming call on "IChatHub" whose messages name their method by the FNV-1a hash of
// its name. The game never opens it.
struct IChatHub {
    static constexpr std::string_view ServiceName = "IChatHub";

    static constexpr std::uint32_t GetSettings = ChatHubMethodId("GetSettings");
    static constexpr std::uint32_t GetHistory = ChatHubMethodId("GetHistory");
    static constexpr std::uint32_t JoinAsync = ChatHubMethodId("JoinAsync");
    static constexpr std::uint32_t JoinAsyncByLanguage = ChatHubMethodId("JoinAsyncByLanguage");
    static constexpr std::uint32_t IsILocked = ChatHubMethodId("IsILocked");
    static constexpr std::uint32_t SendMessageAsync = ChatHubMethodId("SendMessageAsync");
};

// What the server pushes on the chat hub.
struct IChatHubReceiver {
    static constexpr std::uint32_t OnSendMessage = ChatHubMethodId("OnSendMessage");
};

}  // namespace game

/*
 * Carries the contents of leaderboard requests in a small hierarchy where each derived class adds
 * one field to the type and player texts of the base. The serializer drives each class through its
 * Visit, both to write the fields and to fill a default-made object. Visit is not virtual, so the
 * static type handed to the serializer decides which fields travel.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/Core/VantorServerShared/Leaderboards/Data/PlayerInfoShared.h"
#include "game/Core/VantorServerShared/Leaderboards/GroupingParams.h"

namespace game {

// A leaderboard request: the board's type text and the player. The requests are made once through
// their constructors; a derived request's own fields come first in its map, then its base's.
class LeaderboardRequestData {
public:
    // Each derived class declares its own TypeName. Without it the inherited name would still
    // compile, and decoding errors would name the base record.
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.LeaderboardRequestData";

    // Decoding needs this constructor: the serializer builds an empty object first and then fills
    // in the fields that the body contains.
    LeaderboardRequestData() = default;
    LeaderboardRequestData(std::optional<std::string> type, std::optional<std::string> userId)
        : _type(std::move(type)), _userId(std::move(userId)) {}

    const std::optional<std::string>& Type() const { return _type; }
    const std::optional<std::string>& UserId() const { return _userId; }

    template <class V>
    void Visit(V& v) {
        v("Type", _type);
        v("UserId", _userId);
    }

private:
    std::optional<std::string> _type;
    std::optional<std::string> _userId;
};

class LeaderboardRequestDataWithCount : public LeaderboardRequestData {
public:
    static constexpr std::string_view TypeName =
        "VantorServerShared.Leaderboards.LeaderboardRequestDataWithCount";

    LeaderboardRequestDataWithCount() = default;
    LeaderboardRequestDataWithCount(std::optional<std::string> type, std::optional<std::string> userId,
                                    float count)
        : LeaderboardRequestData(std::move(type), std::move(userId)), _count(count) {}

    float Count() const { return _count; }

    template <class V>
    void Visit(V& v) {
        v("Count", _count);
        // The call is qualified because this Visit hides the base's. Without it, Type and UserId
        // would drop out of the map, which here has three entries: Count, Type, UserId.
        LeaderboardRequestData::Visit(v);
    }

private:
    float _count = 0;
};

class LeaderboardRequestDataWithInfo : public LeaderboardRequestData {
public:
    static constexpr std::string_view TypeName =
        "VantorServerShared.Leaderboards.LeaderboardRequestDataWithInfo";

    LeaderboardRequestDataWithInfo() = default;
    LeaderboardRequestDataWithInfo(std::optional<std::string> type, std::optional<std::string> userId,
                                   PlayerInfoShared info)
        : LeaderboardRequestData(std::move(type), std::move(userId)), _info(std::move(info)) {}

    const PlayerInfoShared& Info() const { return _info; }

    template <class V>
    void Visit(V& v) {
        v("Info", _info);
        LeaderboardRequestData::Visit(v);
    }

private:
    PlayerInfoShared _info;
};

class LeaderboardRequestDataFull : public LeaderboardRequestDataWithInfo {
public:
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.LeaderboardRequestDataFull";

    LeaderboardRequestDataFull() = default;
    LeaderboardRequestDataFull(std::optional<std::string> type, std::optional<std::string> userId,
                               PlayerInfoShared info, GroupingParams groupingParams)
        : LeaderboardRequestDataWithInfo(std::move(type), std::move(userId), std::move(info)),
          _groupingParams(groupingParams) {}

    const GroupingParams& Grouping() const { return _groupingParams; }

    template <class V>
    void Visit(V& v) {
        v("GroupingParams", _groupingParams);
        // Runs through the whole chain, so the map gets four entries in the order GroupingParams,
        // Info, Type, UserId.
        LeaderboardRequestDataWithInfo::Visit(v);
    }

private:
    // Held directly, so a nil under this key fails decoding, while a key that is left out keeps
    // the zero defaults.
    GroupingParams _groupingParams;
};

}  // namespace game

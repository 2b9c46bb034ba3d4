#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

struct AvatarDefinition;
struct FrameDefinition;

// One row of a leaderboard as the screens show it.
class ILeaderboardMemberData {
public:
    virtual ~ILeaderboardMemberData() = default;
    virtual std::int32_t Place() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool IsPlayer() const = 0;
    virtual float Score() const = 0;
    // None when the id is unknown to the customization and it has no default.
    virtual const AvatarDefinition* Avatar() const = 0;
    virtual const FrameDefinition* Frame() const = 0;
    virtual engine::DateTime Time() const = 0;
};

// A row made from the server's group: its values as given; its time is always the default time.
class LeaderboardMemberWrapper final : public ILeaderboardMemberData {
public:
    // Longest name shown, in characters (code points): the longest a player can choose.
    static constexpr std::size_t MaxShownNameLength = 24;

    LeaderboardMemberWrapper() = default;
    LeaderboardMemberWrapper(std::int32_t place, std::string name, bool isPlayer, float score,
                             const AvatarDefinition* avatar, const FrameDefinition* frame)
        : _place(place),
          _name(std::move(name)),
          _isPlayer(isPlayer),
          _score(score),
          _avatar(avatar),
          _frame(frame) {}

    std::int32_t Place() const override { return _place; }
    const std::string& Name() const override { return _name; }
    bool IsPlayer() const override { return _isPlayer; }
    float Score() const override { return _score; }
    const AvatarDefinition* Avatar() const override { return _avatar; }
    const FrameDefinition* Frame() const override { return _frame; }
    engine::DateTime Time() const override { return {}; }

    // Refills the row in place, reusing the room of its name.
    void Set(std::int32_t place, std::string_view name, bool isPlayer, float score,
             const AvatarDefinition* avatar, const FrameDefinition* frame) {
        _place = place;
        _name.assign(name);
        _isPlayer = isPlayer;
        _score = score;
        _avatar = avatar;
        _frame = frame;
    }

    // The name's own room, for DisplayNameInto.
    std::string& MutableName() { return _name; }

    // Another player's name as shown: markup shows as typed, cut to MaxShownNameLength characters.
    static std::string DisplayName(std::string_view serverName);
    // The same into `out`, in its room.
    static void DisplayNameInto(std::string_view serverName, std::string& out);

private:
    std::int32_t _place = 0;
    std::string _name;
    bool _isPlayer = false;
    float _score = 0;
    const AvatarDefinition* _avatar = nullptr;
    const FrameDefinition* _frame = nullptr;
};

}  // namespace game

/*
 * Stores the player's name in a nested record. Visit passes a visitor each field's key and a
 * reference to the field, so a visitor can read or replace the value.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

struct PlayerInfoData {
    // Empty until set.
    std::string playerName;

    template <class V>
    void Visit(V& v) {
        v("playerName", playerName);
    }
};

// The player's display name.
class PlayerInfoState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.PlayerInfo.PlayerInfoState";

    PlayerInfoData playerInfoData;

    template <class V>
    void Visit(V& v) {
        v("playerInfoData", playerInfoData);
    }
};

}  // namespace game

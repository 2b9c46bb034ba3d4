#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"

namespace game {

// How the game server keeps a player (its side of the save and mail calls); the client never builds
// or reads one. The states are held as documents; here as their JSON text.
struct PlayerData {
    static constexpr std::string_view TypeName = "Data.DataBase.PlayerData";

    std::string UserId;
    std::string NickName;
    engine::DateTime LastSaveTime;
    std::string LastSaveSource;
    std::vector<std::pair<std::string, std::string>> States;
    std::int64_t SaveNumber = 0;
    std::string LastVersion;
    std::set<std::string> PreviousVersions;
    std::set<std::string> ActivatedPromocodes;
    std::vector<MailItem> Mail;
    bool WipeDetected = false;
};

// The reduced view of a player record.
struct PlayerDataProjection {
    static constexpr std::string_view TypeName = "Data.DataBase.PlayerDataProjection";

    std::string UserId;
    std::string NickName;
    std::string LastVersion;
};

}  // namespace game

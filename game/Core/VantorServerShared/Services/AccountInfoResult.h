#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

// The account as the game server sees it after sign-in. Absent times read as the zero timestamp
// (DateTime's default, 0001-01-01 UTC); times travel to 100-ns resolution.
struct AccountInfoResult {
    static constexpr std::string_view TypeName = "VantorServerShared.Services.AccountInfoResult";

    bool Result = false;
    bool IsNewUser = false;
    engine::DateTime LastSaveDate;
    std::optional<std::string> LastSaveSource;
    std::optional<std::string> NickName;
    std::optional<std::string> Avatar;
    std::int64_t LastSaveNumber = 0;
    // The account's id in the server's encrypted form; never logged in the clear.
    std::optional<std::string> EncryptedId;
    bool IsBanned = false;
    engine::DateTime AccountCreationTime;

    template <class V>
    void Visit(V& v) {
        v("Result", Result);
        v("IsNewUser", IsNewUser);
        v("LastSaveDate", LastSaveDate);
        v("LastSaveSource", LastSaveSource);
        v("NickName", NickName);
        v("Avatar", Avatar);
        v("LastSaveNumber", LastSaveNumber);
        v("EncryptedId", EncryptedId);
        v("IsBanned", IsBanned);
        v("AccountCreationTime", AccountCreationTime);
    }
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/VantorServerShared/Guid.h"
#include "game/Core/VantorServerShared/Services/ItemData.h"

namespace game {

// One letter in the player's mailbox. A new letter (one decoded too) starts with a fresh id, dated now
// and expiring an hour later, so a letter the server sent without them still has them.
struct MailItem {
    static constexpr std::string_view TypeName = "VantorServerShared.Services.MailItem";

    std::optional<std::string> UniqueId = Guid::NewGuid().ToString();
    engine::DateTime Date = engine::Clock::UtcNow();
    engine::DateTime ExpiresDate = Date + engine::TimeSpan::FromHours(1);
    std::optional<std::string> MessageHeader;
    // The letter's texts per language as JSON.
    std::optional<std::string> Message;
    std::optional<std::vector<ItemData>> Items;
    bool IsClaimed = false;

    template <class V>
    void Visit(V& v) {
        v("UniqueId", UniqueId);
        v("Date", Date);
        v("ExpiresDate", ExpiresDate);
        v("MessageHeader", MessageHeader);
        v("Message", Message);
        v("Items", Items);
        v("IsClaimed", IsClaimed);
    }
};

}  // namespace game

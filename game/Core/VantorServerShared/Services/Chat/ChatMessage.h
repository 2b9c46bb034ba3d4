/*
 * Holds one chat message as plain data and hands each field with its name to whatever visitor is
 * passed in.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

// A message of the chat hub (the game never opens the hub).
struct ChatMessage {
    static constexpr std::string_view TypeName = "VantorServerShared.Services.Chat.ChatMessage";

    std::optional<std::string> UserId;
    std::optional<std::string> Avatar;
    std::optional<std::string> Frame;
    std::optional<std::string> NickName;
    std::optional<std::string> Message;
    engine::DateTime TimeStamp;

    template <class V>
    void Visit(V& v) {
        // RecordLogText matches this name against its identifier list, so renaming it there or
        // here would log the id in clear.
        v("UserId", UserId);
        v("Avatar", Avatar);
        v("Frame", Frame);
        v("NickName", NickName);
        v("Message", Message);
        v("TimeStamp", TimeStamp);
    }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The chat hub's limits (the game never opens the hub).
struct ClientChatSettings {
    static constexpr std::string_view TypeName = "VantorServerShared.Services.Chat.ClientChatSettings";

    float MessageTimeOut = 0;
    std::int32_t MinMessageSize = 0;
    std::int32_t MaxMessageSize = 0;

    template <class V>
    void Visit(V& v) {
        v("MessageTimeOut", MessageTimeOut);
        v("MinMessageSize", MinMessageSize);
        v("MaxMessageSize", MaxMessageSize);
    }
};

}  // namespace game

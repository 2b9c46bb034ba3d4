#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The server's copy of the saves, as the packed payload of the save copy.
struct StatesResponseCompressed {
    static constexpr std::string_view TypeName = "VantorServerShared.Services.StatesResponseCompressed";

    bool Success = false;
    std::optional<std::vector<std::uint8_t>> States;

    template <class V>
    void Visit(V& v) {
        v("Success", Success);
        v("States", States);
    }
};

}  // namespace game

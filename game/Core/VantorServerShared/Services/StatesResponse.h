#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The unpacked copy of the saves: (state type name, state JSON) pairs.
struct StatesResponse {
    static constexpr std::string_view TypeName = "VantorServerShared.Services.StatesResponse";
    using StatePair = std::pair<std::optional<std::string>, std::optional<std::string>>;

    bool Success = false;
    std::optional<std::vector<StatePair>> States;

    template <class V>
    void Visit(V& v) {
        v("Success", Success);
        v("States", States);
    }
};

}  // namespace game

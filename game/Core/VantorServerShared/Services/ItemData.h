#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One reward from the server: a definition id, its parameters as JSON text, and how many.
struct ItemData {
    static constexpr std::string_view TypeName = "VantorServerShared.Services.ItemData";

    std::optional<std::string> id;
    std::optional<std::string> grade;
    std::int32_t count = 0;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("grade", grade);
        v("count", count);
    }
};

}  // namespace game

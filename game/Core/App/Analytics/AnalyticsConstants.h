#pragma once

#include <string_view>

namespace game {

// Parameter names shared by the analytics callers.
struct AnalyticsConstants {
    static constexpr std::string_view DeviceIDParamName = "DeviceId";
    static constexpr std::string_view SocialIDParamName = "SocialId";
};

}  // namespace game

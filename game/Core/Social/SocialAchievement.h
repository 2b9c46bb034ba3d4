#pragma once

#include <string>

namespace game {

// An achievement on the sign-in platform.
struct SocialAchievement {
    std::string Id;

    friend bool operator==(const SocialAchievement&, const SocialAchievement&) = default;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
    }
};

}  // namespace game

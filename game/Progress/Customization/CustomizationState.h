/*
 * Holds one player's cosmetics as sets of ids plus two selected ids, and passes each of them with
 * its key to whatever visitor Visit is given.
 */
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The player's avatars and frames: owned, selected, and owned but not previewed yet.
class CustomizationState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.Customization.CustomizationState";

    // The transparent comparator lets a string_view be looked up without building a string first.
    std::set<std::string, std::less<>> UnlockedAvatars;
    std::set<std::string, std::less<>> UnlockedFrames;
    std::string CurrentAvatar;
    std::string CurrentFrame;
    std::set<std::string, std::less<>> UnseenAvatars;
    std::set<std::string, std::less<>> UnseenFrames;

    template <class V>
    void Visit(V& v) {
        // The key is a literal apart from the member's name, so renaming the member alone leaves
        // the key unchanged.
        v("UnlockedAvatars", UnlockedAvatars);
        v("UnlockedFrames", UnlockedFrames);
        v("CurrentAvatar", CurrentAvatar);
        v("CurrentFrame", CurrentFrame);
        v("UnseenAvatars", UnseenAvatars);
        v("UnseenFrames", UnseenFrames);
    }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Data/LevelMode.h"

namespace game {

// The loading of a challenge run at one chapter of its mode's list, in the given scene or the list's.
class IChallengeLoading {
public:
    virtual ~IChallengeLoading() = default;
    virtual void LoadChallengeByChapterIndex(LevelMode mode, std::int32_t chapterIndex,
                                             std::optional<std::string> sceneName) = 0;
};

}  // namespace game

#pragma once

#include <vector>

#include "game/Core/Localization/LanguageType.h"

namespace game {

// The languages the game offers (a single configuration record).
struct AvailableLanguagesConfig {
    std::vector<LanguageType> Languages;

    template <class V>
    void Visit(V& v) {
        v("Languages", Languages);
    }
};

}  // namespace game

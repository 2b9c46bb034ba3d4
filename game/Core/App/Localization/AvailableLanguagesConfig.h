#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/Localization/LanguageType.h"

namespace game {

// The languages the game offers (a single data asset).
class AvailableLanguagesConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Core.Localization.AvailableLanguagesConfig";

    std::vector<LanguageType> Languages;

    template <class V>
    void Visit(V& v) {
        v("Languages", Languages);
    }
};

}  // namespace game

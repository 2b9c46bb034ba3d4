#pragma once

#include <string>
#include <string_view>

#include "game/Core/Localization/LanguageType.h"

namespace game {

// The localisation service: texts of the current language by key.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    // The current language's text for `key` (a composite format where the text takes values).
    virtual std::string Localize(std::string_view key) = 0;
    // Makes `language` current and announces it. Throws FileNotFoundException, with nothing changed,
    // when the language has no table.
    virtual void ChangeLanguage(LanguageType language) = 0;
};

}  // namespace game

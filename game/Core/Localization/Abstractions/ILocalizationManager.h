#pragma once

#include <string>
#include <string_view>

namespace game {

// The localisation service: texts of the current language by key.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    // The current language's text for `key` (a composite format where the text takes values).
    virtual std::string Localize(std::string_view key) = 0;
};

}  // namespace game

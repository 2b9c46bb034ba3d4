#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/Localization/Abstractions/ILocalizationManager.h"

namespace game::test {

// A localisation service over a fixed table; a missing key gives "#key". Records the keys asked for.
class FakeLocalizationManager : public ILocalizationManager {
public:
    explicit FakeLocalizationManager(std::map<std::string, std::string, std::less<>> table) : _table(std::move(table)) {}

    std::string Localize(std::string_view key) override {
        _asked.emplace_back(key);
        const auto found = _table.find(key);
        return found != _table.end() ? found->second : "#" + std::string(key);
    }

    void ChangeLanguage(LanguageType language) override { _languages.push_back(language); }

    const std::vector<std::string>& Asked() const { return _asked; }
    const std::vector<LanguageType>& Languages() const { return _languages; }

private:
    std::map<std::string, std::string, std::less<>> _table;
    std::vector<std::string> _asked;
    std::vector<LanguageType> _languages;
};

}  // namespace game::test

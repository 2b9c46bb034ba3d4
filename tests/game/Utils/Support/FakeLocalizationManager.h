/*
 * Stands in for the localisation service in tests: lookups read a table held in memory, and
 * requests are recorded for the test to inspect. Language changes reach subscribers through a
 * message channel, and just when the test pushes one.
 */
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game::test {

// A localisation service over a fixed table; a missing key gives "#key". Records the keys asked for.
class FakeLocalizationManager : public ILocalizationManager {
public:
    explicit FakeLocalizationManager(std::map<std::string, std::string, std::less<>> table)
        : _table(std::move(table)) {}

    std::string Localize(std::string_view key) override {
        // Recorded before the lookup, so keys that are missing from the table show up too.
        _asked.emplace_back(key);
        const auto found = _table.find(key);
        return found != _table.end() ? found->second : "#" + std::string(key);
    }

    std::pair<std::string, std::string> Localize(const ILocalizableItem&) override { return {}; }
    // Unlike Localize, a miss gives an empty text and false instead of "#key", and the key is not
    // recorded.
    bool TryLocalize(std::string_view key, std::string& result) override {
        const auto found = _table.find(key);
        result = found != _table.end() ? found->second : std::string();
        return found != _table.end();
    }
    bool IsLocalizedTextEmpty(std::string_view) override { return false; }
    bool IsTextEmptyInEnglish(std::string_view) override { return false; }
    // Notes the request without telling the subscribers; a test that wants them told calls
    // AnnounceLanguage as well.
    void ChangeLanguage(LanguageType language) override { _languages.push_back(language); }
    Subscription SubscribeChanges(MessageHandler<LocalizationChanged> handler) override {
        return _channel->Subscribe(std::move(handler));
    }
    bool HasLanguage(LanguageType) override { return true; }

    const std::vector<std::string>& Asked() const { return _asked; }
    const std::vector<LanguageType>& Languages() const { return _languages; }
    std::size_t ChangeSubscribers() const { return _channel->SubscriberCount(); }
    // Tells the subscribers that `language` is now current.
    void AnnounceLanguage(LanguageType language) { _channel->Push(LocalizationChanged{{}, language}); }
    // A new text for `key`, told to the subscribers as a language change.
    void ChangeText(const std::string& key, std::string text) {
        // The table is updated before the push, so a handler that looks the key up again already
        // gets the new text.
        _table[key] = std::move(text);
        _channel->Push(LocalizationChanged{});
    }

private:
    // The transparent comparison std::less<> lets find take a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> _table;
    std::vector<std::string> _asked;
    std::vector<LanguageType> _languages;
    std::shared_ptr<MessageBusChannel<LocalizationChanged>> _channel =
        MessageBusChannel<LocalizationChanged>::Create();
};

}  // namespace game::test

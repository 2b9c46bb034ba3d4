#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/di/TypeList.h"
#include "game/Core/App/Events/MessageBus.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"

namespace engine {
class Application;
}

namespace game {

// The localisation service of the root scope: the English table, loaded when the service is made and
// kept as the fallback, and the table of the current language, empty until the first ChangeLanguage.
// Tables are text assets named by their language code ("en", "zh_cn"), found through the resource
// interface (a downloaded bundle's table replaces the shipped one); each is one JSON object of key to
// text ("null" is an empty table). Main thread only.
class LocalizationManager final : public ILocalizationManager {
public:
    using Interfaces = engine::TypeList<ILocalizationManager>;
    using Dependencies = engine::TypeList<IResourceProvider&, GlobalMessageBus&, engine::Application&>;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // A text of a table, with whether it and its key are white space only, worked out once when the
    // table is read so that lookups never scan texts.
    struct Entry {
        std::string text;
        bool blankText = false;
        bool blankKey = false;
    };
    using Table = std::unordered_map<std::string, Entry, TextHash, std::equal_to<>>;

    // Loads the English table. Throws FileNotFoundException "Couldn't find localization table for
    // language 'en'" when there is none, and FormatException (naming the table) for one that is not
    // an object of texts. `application` says whether this is a development build, which shows missing
    // texts.
    LocalizationManager(IResourceProvider& resourceProvider, GlobalMessageBus& mBus,
                        const engine::Application& application);

    // Empty until the first ChangeLanguage.
    std::optional<LanguageType> CurrentLanguage() const { return _currentLanguage; }

    std::string Localize(std::string_view key) override;
    std::pair<std::string, std::string> Localize(const ILocalizableItem& item) override;
    bool TryLocalize(std::string_view key, std::string& result) override;
    bool IsLocalizedTextEmpty(std::string_view key) override;
    bool IsTextEmptyInEnglish(std::string_view key) override;
    // English takes the table loaded at start; any other language reads and parses its table on
    // every call. A table whose load gives nothing changes nothing and announces nothing. Changing to
    // the current language again announces it again.
    void ChangeLanguage(LanguageType language) override;
    Subscription SubscribeChanges(MessageHandler<LocalizationChanged> handler) override;
    bool HasLanguage(LanguageType language) override;

    // The English text of `key` when it is neither missing nor white space only.
    bool TryGetEnglish(std::string_view key, std::string& result) const;

    // The table in a text asset: one JSON object of key to text; "null" is an empty table. Throws
    // FormatException naming `tableName` for anything else.
    static Table ParseTable(std::string_view text, std::string_view tableName);

private:
    void LoadEnglishLocalizationMap();
    // The "#key" form of a key without a text: red in a development build.
    static std::string MissingText(std::string_view key, bool developmentBuild);

    std::optional<LanguageType> _currentLanguage;
    std::shared_ptr<MessageBusChannel<LocalizationChanged>> _localizationChangedMessageChannel;
    IResourceProvider& _resourceProvider;
    const engine::Application& _application;
    // The current table; the English one itself while English is current, so switching back to
    // English copies nothing.
    std::shared_ptr<const Table> _localizationMap;
    std::shared_ptr<const Table> _englishMap;
};

}  // namespace game

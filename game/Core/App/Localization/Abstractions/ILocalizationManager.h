#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/Core/App/Events/MessageBusChannel.h"
#include "game/Core/App/Events/MessageHandler.h"
#include "game/Core/App/Localization/LanguageType.h"
#include "game/Core/App/Localization/LocalizationChanged.h"

namespace game {

class ILocalizableItem;

// The localisation service: texts of the current language by key, English where the current table
// lacks one, and an announcement on every language change. Main thread only.
class ILocalizationManager {
public:
    using Subscription = MessageBusChannel<LocalizationChanged>::Subscription;

    virtual ~ILocalizationManager() = default;

    // The current language's text for `key` (a composite format where the text takes values); a key
    // without a usable text gives "#key" (red in a development build, which never falls back to
    // English). Never throws for a missing key.
    virtual std::string Localize(std::string_view key) = 0;
    // The item's title and description, both looked up.
    virtual std::pair<std::string, std::string> Localize(const ILocalizableItem& item) = 0;
    // The current table's text for `key` into `result`: false, with `result` empty, for an empty or
    // missing key and for an empty text. A text of white space only counts as present.
    virtual bool TryLocalize(std::string_view key, std::string& result) = 0;
    // Whether the current table maps `key` to white space only.
    virtual bool IsLocalizedTextEmpty(std::string_view key) = 0;
    // Whether the English table lacks `key` or maps it to white space only.
    virtual bool IsTextEmptyInEnglish(std::string_view key) = 0;
    // Makes `language` current and announces it with LocalizationChanged, synchronously. Throws
    // FileNotFoundException, with nothing changed, when the language has no table.
    virtual void ChangeLanguage(LanguageType language) = 0;
    // Calls `handler` after every language change until the subscription is disposed.
    virtual Subscription SubscribeChanges(MessageHandler<LocalizationChanged> handler) = 0;
    // Whether a table for `language` can be found (English always can).
    virtual bool HasLanguage(LanguageType language) = 0;
};

}  // namespace game

/*
 * Looks texts up in two in-memory tables, the current language's and the English one, and
 * announces language changes on the global message bus. Construction loads English or throws, so
 * later code uses both table pointers without null checks. A lookup tries the current table, then
 * English in a release build, and finally gives a visible marker made from the key. ChangeLanguage
 * swaps the whole table at once; a table is never altered after it has been parsed.
 */
#include "game/Core/App/Localization/LocalizationManager.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Color.h"
#include "engine/platform/Application.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/serialization/EnumNames.h"
#include "engine/serialization/JsonValue.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/StringExtensions.h"

namespace game {
namespace {

// One shared table stands in until a language is chosen, so that lookups made before then find
// nothing instead of dereferencing null.
const std::shared_ptr<const LocalizationManager::Table>& EmptyTable() {
    static const auto empty = std::make_shared<const LocalizationManager::Table>();
    return empty;
}

[[noreturn]] void ThrowNoTable(std::string_view code) {
    throw engine::FileNotFoundException("Couldn't find localization table for language '" +
                                        std::string(code) + "'");
}

}  // namespace

LocalizationManager::LocalizationManager(IResourceProvider& resourceProvider, GlobalMessageBus& mBus,
                                         const engine::Application& application)
    : _localizationChangedMessageChannel(mBus.GetOrCreateChannel<LocalizationChanged>()),
      _resourceProvider(resourceProvider),
      _application(application),
      _localizationMap(EmptyTable()) {
    // Only the English table is filled here. Until ChangeLanguage is called even English texts
    // miss in the current table: a release build then gets them through the fallback, a
    // development build shows markers.
    LoadEnglishLocalizationMap();
}

std::string LocalizationManager::Localize(std::string_view key) {
    std::string text;
    if (TryLocalize(key, text)) return text;
    // A development build shows every gap of the current table; a release build hides what English has.
    const bool developmentBuild = _application.IsDevelopmentBuild();
    if (!developmentBuild && TryGetEnglish(key, text)) return text;
    return MissingText(key, developmentBuild);
}

std::pair<std::string, std::string> LocalizationManager::Localize(const ILocalizableItem& item) {
    std::string title = Localize(item.TitleLocalizationKey());
    return {std::move(title), Localize(item.DescLocalizationKey())};
}

// An empty text counts as missing, but one of white space only counts as found and is returned, so
// it does not fall back to English. A miss also clears `result`, so no earlier text remains in it.
bool LocalizationManager::TryLocalize(std::string_view key, std::string& result) {
    if (!key.empty()) {
        const auto found = _localizationMap->find(key);
        if (found != _localizationMap->end() && !found->second.text.empty()) {
            result = found->second.text;
            return true;
        }
    }
    result.clear();
    return false;
}

bool LocalizationManager::TryGetEnglish(std::string_view key, std::string& result) const {
    const auto found = _englishMap->find(key);
    // Stricter than TryLocalize: white space only, in the text or in the key, is a miss here.
    if (found != _englishMap->end() && !found->second.blankText && !found->second.blankKey) {
        result = found->second.text;
        return true;
    }
    result.clear();
    return false;
}

bool LocalizationManager::IsLocalizedTextEmpty(std::string_view key) {
    // This tests what would be shown, so a key without a text is not empty: it comes back as its
    // "#key" marker. IsTextEmptyInEnglish, by contrast, answers true for a missing key.
    return StringExtensions::IsNullOrWhiteSpace(Localize(key));
}

bool LocalizationManager::IsTextEmptyInEnglish(std::string_view key) {
    const auto found = _englishMap->find(key);
    return found == _englishMap->end() || found->second.blankText;
}

// The new table is complete before any member changes, so a missing table or a parse error throws
// with the previous language still in force and nothing announced.
void LocalizationManager::ChangeLanguage(LanguageType language) {
    std::shared_ptr<const Table> table;
    if (language == LanguageType::en) {
        table = _englishMap;
    } else {
        const std::string code = engine::EnumToString(language);
        if (!_resourceProvider.Exist(code)) ThrowNoTable(code);
        const auto asset = _resourceProvider.Load<engine::TextAsset>(code);
        if (!asset) return;
        // The asset's path, when it has one, names the table in parse errors; otherwise the
        // language code does.
        table =
            std::make_shared<const Table>(ParseTable(asset->text, asset->path.empty() ? code : asset->path));
    }
    // Table and language are set before the message is pushed, so a handler that calls Localize
    // while receiving it reads the new texts.
    _localizationMap = std::move(table);
    _currentLanguage = language;
    LocalizationChanged message;
    message.language = language;
    _localizationChangedMessageChannel->Push(message);
}

ILocalizationManager::Subscription LocalizationManager::SubscribeChanges(
    MessageHandler<LocalizationChanged> handler) {
    return _localizationChangedMessageChannel->Subscribe(std::move(handler));
}

bool LocalizationManager::HasLanguage(LanguageType language) {
    // English needs no check with the provider, because the constructor would have thrown without
    // it.
    return language == LanguageType::en || _resourceProvider.Exist(engine::EnumToString(language));
}

LocalizationManager::Table LocalizationManager::ParseTable(std::string_view text,
                                                           std::string_view tableName) {
    const engine::JsonDocument document = engine::JsonDocument::Parse(text, tableName);
    const engine::JsonValue root = document.Root();
    Table table;
    // Must come before the object check, which would reject null.
    if (root.IsNull()) return table;
    if (!root.IsObject()) root.FailExpected("an object of localisation keys and texts");
    table.reserve(root.Size());
    for (const engine::JsonMember& member : root.Members()) {
        // One value that is not a string, such as a number or a nested object, rejects the whole
        // table, not just its own key.
        if (!member.value.IsString()) member.value.FailExpected("a text");
        // The first text of a repeated key wins, as a lookup in the document would find it.
        const std::string_view value = member.value.AsString();
        table.try_emplace(std::string(member.key),
                          Entry{std::string(value), StringExtensions::IsNullOrWhiteSpace(value),
                                StringExtensions::IsNullOrWhiteSpace(member.key)});
    }
    return table;
}

void LocalizationManager::LoadEnglishLocalizationMap() {
    constexpr std::string_view code = "en";
    std::shared_ptr<engine::TextAsset> asset;
    if (_resourceProvider.Exist(code)) asset = _resourceProvider.Load<engine::TextAsset>(code);
    // Covers both an absent asset and a load that gave nothing. ChangeLanguage merely returns in
    // the second case, but without English there would be no table to fall back on.
    if (!asset) ThrowNoTable(code);
    _englishMap = std::make_shared<const Table>(
        ParseTable(asset->text, asset->path.empty() ? std::string(code) : asset->path));
}

std::string LocalizationManager::MissingText(std::string_view key, bool developmentBuild) {
    // The key "Menu_Play" becomes "#Menu_Play", and an empty key becomes "#".
    std::string text = "#" + std::string(key);
    if (!developmentBuild) return text;
    return FormatExtensions::Colorize(text, engine::Color(1, 0, 0, 1));
}

}  // namespace game

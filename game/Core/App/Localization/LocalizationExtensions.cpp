/*
 * Helpers around the localisation service: one passes an item on to it, one fills a localised text
 * with values, and one shortens a type's name for the keys that the header's templates build.
 */
#include "game/Core/App/Localization/LocalizationExtensions.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/MemberKinds.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"

namespace game {

std::pair<std::string, std::string> LocalizationExtensions::Localize(
    const ILocalizableItem& item, ILocalizationManager& localizationManager) {
    return localizationManager.Localize(item);
}

std::string LocalizationExtensions::FormatLocalized(std::string_view key, std::string_view text,
                                                    std::span<const FormatArg> values) {
    // Only a format error is absorbed; any other exception reaches the caller.
    try {
        return StringFormat::Format(text, values);
    } catch (const engine::FormatException& e) {
        engine::Log::Warning("The text of the localisation key " + std::string(key) +
                             " is not a format for " + std::to_string(values.size()) + " value(s) (" +
                             e.what() + "); it is shown unformatted");
        // The player then sees the text with its placeholders still in it.
        return std::string(text);
    }
}

std::string LocalizationExtensions::ShortTypeName(const std::type_info& type) {
    std::string name = engine::serialization::DemangledTypeName(type);
    // The last separator counts, and the 2 skips its two colons: "game::RarityType" gives
    // "RarityType". A name without a separator is returned whole.
    const std::size_t separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace game

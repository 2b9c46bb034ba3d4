#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

class ILocalizableItem;

// Keys made from names, and localisation of items and enumeration values.
class LocalizationExtensions {
public:
    // The item's title and description.
    static std::pair<std::string, std::string> Localize(const ILocalizableItem& item,
                                                        ILocalizationManager& localizationManager);

    // "<type>_<value>": the enumeration's short type name and the value's name (its number when the
    // value has no name): "RarityType_Epic".
    template <engine::HasEnumNames TEnum>
    static std::string GetLocalizationKey(TEnum value) {
        return ShortTypeName(typeid(TEnum)) + "_" + engine::EnumToString(value);
    }

    template <engine::HasEnumNames TEnum>
    static std::string Localize(TEnum value, ILocalizationManager& localizationManager) {
        return localizationManager.Localize(GetLocalizationKey(value));
    }

    // The keys of every value of the enumeration, in ascending order of value.
    template <engine::HasEnumNames TEnum>
    static std::vector<std::string> GetLocalizationKeys() {
        const auto declared = engine::EnumValues<TEnum>();
        std::vector<TEnum> values(declared.begin(), declared.end());
        std::sort(values.begin(), values.end(), [](TEnum a, TEnum b) {
            return static_cast<std::underlying_type_t<TEnum>>(a) <
                   static_cast<std::underlying_type_t<TEnum>>(b);
        });
        values.erase(std::unique(values.begin(), values.end()), values.end());
        std::vector<std::string> keys;
        keys.reserve(values.size());
        for (TEnum value : values) keys.push_back(GetLocalizationKey(value));
        return keys;
    }

    // `text` (the localised text of `key`) as a composite format with `values`. A text that is not
    // a valid format for them (a hand-edited or downloaded table) is given back unformatted, with a
    // warning naming the key, rather than failing the screen that shows it.
    static std::string FormatLocalized(std::string_view key, std::string_view text,
                                       std::span<const FormatArg> values);

    // The class name of `type` without its namespaces.
    static std::string ShortTypeName(const std::type_info& type);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The natural language of the device's user interface. Chinese is split into simplified and traditional
// where the locale's territory tells (CN, SG / TW, HK, MO); plain Chinese where it does not.
enum class SystemLanguage : std::uint8_t {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

// The language of a POSIX locale name such as "pt_BR.UTF-8", "zh_TW", "de_DE@euro" or "en"; Unknown for
// "C", "POSIX", an empty name and languages not listed above.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace engine

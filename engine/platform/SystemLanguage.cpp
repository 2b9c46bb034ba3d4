/*
 * Turns a locale name into a SystemLanguage: the codeset and modifier are cut off, the rest is
 * split at the first underscore or hyphen, and the lower-cased language is looked up in a table.
 * Chinese takes its own path, since there the script or territory decides the result.
 * "pt_BR.UTF-8" becomes "pt_BR", then "pt", which gives Portuguese.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct LanguageCode {
    std::string_view code;  // ISO 639-1 (and the old codes some systems still use)
    SystemLanguage language;
};

// Compared exactly with a lower-cased language, so the codes must be in lower case. Several codes
// may share a language, as "he" and "iw" do. "zh" is not listed because it is handled before the
// search.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi},         {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

SystemLanguage ChineseVariant(std::string_view rest) {
    // rest: what follows the language, e.g. "CN", "Hant_TW", "Hans".
    const std::string lower = Lower(rest);
    // The script is tested before the territory, so a stated script wins: "Hans_HK" is simplified,
    // although "HK" alone is traditional. An empty rest, as from plain "zh", matches nothing and
    // ends as Chinese.
    if (lower.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
    if (lower.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
    for (std::string_view region : {"tw", "hk", "mo"}) {
        if (lower.ends_with(region)) return SystemLanguage::ChineseTraditional;
    }
    for (std::string_view region : {"cn", "sg"}) {
        if (lower.ends_with(region)) return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 tags (zh-Hant-TW) are read the same way.
    const std::size_t end = locale.find_first_of(".@");
    // Without a codeset or modifier, end is npos and substr takes the whole name.
    std::string_view name = locale.substr(0, end);
    const std::size_t split = name.find_first_of("_-");
    const std::string language = Lower(name.substr(0, split));
    // The test for npos is needed: npos + 1 wraps to 0, and the whole name would come back as the
    // rest.
    const std::string_view rest =
        split == std::string_view::npos ? std::string_view() : name.substr(split + 1);
    if (language == "zh") return ChineseVariant(rest);
    for (const LanguageCode& entry : kLanguageCodes) {
        if (entry.code == language) return entry.language;
    }
    // "C" and "POSIX" arrive here as "c" and "posix", which match no entry.
    return SystemLanguage::Unknown;
}

}  // namespace engine

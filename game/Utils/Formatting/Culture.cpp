/*
 * Builds number formats from ICU locale data and keeps one Culture object per ICU name. Find
 * creates cultures on demand and the registry owns them, so pointers to them stay valid as more
 * are added. Creating a culture reads no symbols; the first NumberFormat call loads them. Current
 * resolves the system locale once and remembers it until SetCurrent replaces it. The lazily filled
 * state has no locking, so calls must not overlap between threads.
 */
#include "game/Utils/Formatting/Culture.h"

#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "game/Utils/Formatting/detail/PatternTables.h"

namespace game {

using namespace formatting_detail;

// Defined here so that the header needs no complete type. Left at its defaults, it serves the
// invariant culture.
struct Culture::Data {
    NumberFormatInfo numberFormat;
};

namespace {

std::string ToUtf8(const UChar* text, int32_t length) {
    if (length <= 0) return {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = 0;
    // This first pass only measures: "€" is one UTF-16 unit but needs 3 bytes. ICU reports the
    // missing buffer as an overflow error, so the status must be reset before the second pass,
    // which would otherwise do nothing.
    u_strToUTF8(nullptr, 0, &needed, text, length, &status);
    std::string out(static_cast<std::size_t>(needed), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), needed, nullptr, text, length, &status);
    return U_SUCCESS(status) ? out : std::string();
}

// The fallback also covers an empty symbol and one too long for the buffer, which ICU reports as a
// failure.
std::string Symbol(const UNumberFormat* format, UNumberFormatSymbol symbol, std::string fallback) {
    UChar buffer[64];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_getSymbol(format, symbol, buffer, 64, &status);
    if (U_FAILURE(status) || length <= 0) return fallback;
    return ToUtf8(buffer, length);
}

std::u16string PatternOf(const UNumberFormat* format) {
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    // The false asks for the unlocalised pattern, where digits and separators are written as '#',
    // '0', ',' and '.' whatever the locale; Shape relies on that.
    const int32_t length = unum_toPattern(format, false, buffer, 128, &status);
    if (U_FAILURE(status) || length <= 0) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(buffer), static_cast<std::size_t>(length));
}

// Reduces a pattern half ("#,##0.00 ¤", "-¤#,##0.00") to the shape the pattern tables use: the number
// as "#", the symbol as `symbolMark`, spaces as " ", and the minus sign and parentheses as they stand.
std::string Shape(std::u16string_view pattern, char symbolMark, char16_t symbol) {
    // With '$' as the mark, "#,##0.00 ¤" becomes "# $" and "-¤#,##0.00" becomes "-$#". Characters
    // outside the handled sets, such as quotes or direction marks, are dropped so that they cannot
    // spoil the table match.
    std::string shape;
    bool inNumber = false;
    for (const char16_t c : pattern) {
        const bool numberChar =
            c == u'#' || c == u'0' || c == u',' || c == u'.' || (c >= u'1' && c <= u'9') || c == u'@';
        if (numberChar) {
            if (!inNumber) shape += '#';
            inNumber = true;
            continue;
        }
        inNumber = false;
        if (c == symbol) {
            // A repeated currency sign ("¤¤") collapses to one mark.
            if (shape.empty() || shape.back() != symbolMark) shape += symbolMark;
        } else if (c == u' ' || c == u'\u00A0' || c == u'\u202F') {
            shape += ' ';
        } else if (c == u'-' || c == u'(' || c == u')') {
            shape += static_cast<char>(c);
        }
    }
    return shape;
}

// The index of the matching shape is the pattern number itself, so the order of the table's
// entries matters.
template <std::size_t N>
int FindShape(const std::string_view (&table)[N], const std::string& shape, int fallback) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == shape) return static_cast<int>(i);
    }
    return fallback;
}

// The positive and negative pattern numbers of a currency or percent pattern.
template <std::size_t P, std::size_t Q>
void PatternNumbers(const std::u16string& pattern, char mark, char16_t symbol,
                    const std::string_view (&positives)[P], const std::string_view (&negatives)[Q],
                    int positiveFallback, int negativeFallback, int& positive, int& negative) {
    const std::size_t split = pattern.find(u';');
    const std::u16string_view whole(pattern);
    const std::string positiveShape = Shape(whole.substr(0, split), mark, symbol);
    // A pattern without a ';' has no negative half of its own, so a minus is put before the
    // positive shape: "#,##0%" gives "#%" and "-#%".
    const std::string negativeShape =
        split == std::u16string::npos ? "-" + positiveShape : Shape(whole.substr(split + 1), mark, symbol);
    positive = FindShape(positives, positiveShape, positiveFallback);
    negative = FindShape(negatives, negativeShape, negativeFallback);
}

// Sizes run from the decimal point outwards. A pattern like "#,##,##0" gives {3, 2}, as in
// 12,34,567, while equal sizes collapse to one entry and {0} stands for no grouping.
std::vector<int> GroupSizes(const UNumberFormat* format) {
    const int32_t primary = unum_getAttribute(format, UNUM_GROUPING_SIZE);
    const int32_t secondary = unum_getAttribute(format, UNUM_SECONDARY_GROUPING_SIZE);
    if (primary <= 0) return {0};
    if (secondary > 0 && secondary != primary) return {primary, secondary};
    return {primary};
}

std::string DotNetName(std::string_view icuName) {
    std::string name(icuName);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

// The map owns the cultures; `specific` and `current` merely point at them. `current` may also
// point outside the map, at the invariant culture or at one passed to SetCurrent.
struct Registry {
    std::map<std::string, std::unique_ptr<Culture>, std::less<>> byIcuName;
    std::vector<std::string> available;
    std::vector<const Culture*> specific;
    bool specificListed = false;
    const Culture* current = nullptr;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// A locale without a country, such as "en" as opposed to "en_US", counts as neutral.
bool HasCountry(const char* icuName) {
    char country[16];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getCountry(icuName, country, sizeof country, &status);
    return U_SUCCESS(status) && length > 0;
}

const std::vector<std::string>& AvailableNames() {
    Registry& registry = TheRegistry();
    if (registry.available.empty()) {
        const int32_t count = uloc_countAvailable();
        registry.available.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) registry.available.emplace_back(uloc_getAvailable(i));
    }
    return registry.available;
}

}  // namespace

// The name goes through a friend-free factory: Culture's constructor is private.
struct CultureFactory {
    static std::unique_ptr<Culture> Make(std::string name, std::string icuName, bool neutral);
};

Culture::Culture(std::string name, std::string icuName, bool neutral)
    : _name(std::move(name)), _icuName(std::move(icuName)), _neutral(neutral) {}

// Must stand after the definition of Data, because destroying the owned data needs the complete
// type.
Culture::~Culture() = default;

// Fills a local object and publishes it at the end, so a non-null _data is complete. Each ICU
// section that fails leaves its fields at their defaults, and the others still run.
void Culture::Load() const {
    if (_data) return;
    auto data = std::make_unique<Data>();
    if (_icuName.empty()) {
        _data = std::move(data);
        return;
    }
    NumberFormatInfo& info = data->numberFormat;
    const char* locale = _icuName.c_str();
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* decimal = unum_open(UNUM_DECIMAL, nullptr, 0, locale, nullptr, &status);
    if (U_SUCCESS(status)) {
        info.NumberDecimalSeparator = Symbol(decimal, UNUM_DECIMAL_SEPARATOR_SYMBOL, ".");
        info.NumberGroupSeparator = Symbol(decimal, UNUM_GROUPING_SEPARATOR_SYMBOL, ",");
        info.NumberGroupSizes = GroupSizes(decimal);
        info.NegativeSign = Symbol(decimal, UNUM_MINUS_SIGN_SYMBOL, "-");
        info.PositiveSign = Symbol(decimal, UNUM_PLUS_SIGN_SYMBOL, "+");
        info.NaNSymbol = Symbol(decimal, UNUM_NAN_SYMBOL, "NaN");
        const std::string infinity = Symbol(decimal, UNUM_INFINITY_SYMBOL, "Infinity");
        info.PositiveInfinitySymbol = infinity;
        info.NegativeInfinitySymbol = info.NegativeSign + infinity;
        info.PercentSymbol = Symbol(decimal, UNUM_PERCENT_SYMBOL, "%");
        info.PerMilleSymbol = Symbol(decimal, UNUM_PERMILL_SYMBOL, "\u2030");
        // Percent texts share the separators and grouping of plain numbers; the percent format
        // opened below supplies just the two pattern numbers.
        info.PercentDecimalSeparator = info.NumberDecimalSeparator;
        info.PercentGroupSeparator = info.NumberGroupSeparator;
        info.PercentGroupSizes = info.NumberGroupSizes;
        unum_close(decimal);
    } else {
        engine::Log::Warning("Culture " + _name + " has no number symbols; invariant ones are used");
    }

    // ICU functions return at once when handed a failed status, so it is reset before each
    // independent step; otherwise one failure would disable the rest.
    status = U_ZERO_ERROR;
    UNumberFormat* percent = unum_open(UNUM_PERCENT, nullptr, 0, locale, nullptr, &status);
    if (U_SUCCESS(status)) {
        PatternNumbers(PatternOf(percent), '%', u'%', kPositivePercent, kNegativePercent, 0, 0,
                       info.PercentPositivePattern, info.PercentNegativePattern);
        unum_close(percent);
    }

    UChar iso[8] = {};
    status = U_ZERO_ERROR;
    const int32_t isoLength = ucurr_forLocale(locale, iso, 8, &status);
    const bool hasCurrency = U_SUCCESS(status) && isoLength == 3;

    status = U_ZERO_ERROR;
    UNumberFormat* currency = unum_open(UNUM_CURRENCY, nullptr, 0, locale, nullptr, &status);
    if (U_SUCCESS(status)) {
        info.CurrencySymbol = Symbol(currency, UNUM_CURRENCY_SYMBOL, "\u00A4");
        // Monetary separators fall back to the number separators, so the decimal section has to
        // run before this one.
        info.CurrencyDecimalSeparator =
            Symbol(currency, UNUM_MONETARY_SEPARATOR_SYMBOL, info.NumberDecimalSeparator);
        info.CurrencyGroupSeparator =
            Symbol(currency, UNUM_MONETARY_GROUPING_SEPARATOR_SYMBOL, info.NumberGroupSeparator);
        info.CurrencyGroupSizes = GroupSizes(currency);
        // ICU patterns hold the placeholder '¤' rather than the real symbol, and the tables write
        // it as '$'. Unknown shapes get pattern 0 for positive and 1 for negative amounts.
        PatternNumbers(PatternOf(currency), '$', u'\u00A4', kPositiveCurrency, kNegativeCurrency, 0, 1,
                       info.CurrencyPositivePattern, info.CurrencyNegativePattern);
        unum_close(currency);
    }
    if (hasCurrency) {
        status = U_ZERO_ERROR;
        const int32_t digits = ucurr_getDefaultFractionDigits(iso, &status);
        // Zero is a valid count, as for the yen (JPY), so only negative results are refused.
        if (U_SUCCESS(status) && digits >= 0) info.CurrencyDecimalDigits = digits;
    }
    _data = std::move(data);
}

// The data is loaded once and then kept, so the returned address stays the same for the culture's
// life and can serve as a cache key.
const NumberFormatInfo& Culture::NumberFormat() const {
    Load();
    return _data->numberFormat;
}

const std::string& Culture::IsoCurrencySymbol() const {
    // Apart from the number symbols: listing the currencies of every culture must stay cheap.
    if (!_isoLoaded) {
        // Set before the lookup, so a culture without a currency is not queried again; it keeps
        // the empty text, as neutral cultures and the invariant one do.
        _isoLoaded = true;
        if (!_icuName.empty() && !_neutral) {
            UChar iso[8] = {};
            UErrorCode status = U_ZERO_ERROR;
            const int32_t length = ucurr_forLocale(_icuName.c_str(), iso, 8, &status);
            if (U_SUCCESS(status) && length == 3) _isoCurrencySymbol = ToUtf8(iso, length);
        }
    }
    return _isoCurrencySymbol;
}

std::unique_ptr<Culture> CultureFactory::Make(std::string name, std::string icuName, bool neutral) {
    // Plain new is used because std::make_unique cannot call a private constructor.
    return std::unique_ptr<Culture>(new Culture(std::move(name), std::move(icuName), neutral));
}

const Culture& Culture::Invariant() {
    static const std::unique_ptr<Culture> invariant = CultureFactory::Make("", "", true);
    return *invariant;
}

// Accepts '-' or '_' and any letter case. "EN-us" becomes "EN_us", misses the map, matches ICU's
// "en_US" in the scan and yields the culture named "en-US". An empty name gives the invariant
// culture, an unknown one null.
const Culture* Culture::Find(std::string_view name) {
    if (name.empty()) return &Invariant();
    std::string wanted(name);
    std::replace(wanted.begin(), wanted.end(), '-', '_');
    Registry& registry = TheRegistry();
    if (const auto found = registry.byIcuName.find(wanted); found != registry.byIcuName.end())
        return found->second.get();
    for (const std::string& icuName : AvailableNames()) {
        if (icuName.size() != wanted.size()) continue;
        // The casts matter because std::tolower is undefined for negative char values.
        const bool same = std::equal(icuName.begin(), icuName.end(), wanted.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (!same) continue;
        // The earlier search used the caller's spelling; this one uses ICU's. Without it, "EN-us"
        // after "en-US" would build a second culture, emplace would reject it, and the returned
        // pointer would dangle.
        if (const auto found = registry.byIcuName.find(icuName); found != registry.byIcuName.end())
            return found->second.get();
        auto culture = CultureFactory::Make(DotNetName(icuName), icuName, !HasCountry(icuName.c_str()));
        const Culture* result = culture.get();
        registry.byIcuName.emplace(icuName, std::move(culture));
        return result;
    }
    return nullptr;
}

// Lists the cultures with a country once, in ICU's order. Find creates them without loading their
// symbols, which keeps the listing cheap.
const std::vector<const Culture*>& Culture::AllSpecific() {
    Registry& registry = TheRegistry();
    if (!registry.specificListed) {
        for (const std::string& icuName : AvailableNames()) {
            if (!HasCountry(icuName.c_str())) continue;
            if (const Culture* culture = Find(icuName)) registry.specific.push_back(culture);
        }
        registry.specificListed = true;
    }
    return registry.specific;
}

const Culture& Culture::Current() {
    Registry& registry = TheRegistry();
    if (registry.current == nullptr) {
        // The system locale ("en_US", or "en_US_POSIX" for the C locale, which reads as invariant).
        const std::string system = uloc_getDefault();
        const Culture* culture = nullptr;
        if (!system.empty() && system != "en_US_POSIX" && system != "c") {
            culture = Find(system);
            if (culture == nullptr) {
                char base[64];
                // Strips keywords that prevent an exact match: "de_DE@collation=phonebook" becomes
                // "de_DE". If that is unknown too, the invariant culture is used.
                UErrorCode status = U_ZERO_ERROR;
                uloc_getBaseName(system.c_str(), base, sizeof base, &status);
                if (U_SUCCESS(status)) culture = Find(base);
            }
        }
        registry.current = culture != nullptr ? culture : &Invariant();
    }
    return *registry.current;
}

// Stores the address alone, so the culture must live as long as it is current; those from Find,
// AllSpecific and Invariant do.
void Culture::SetCurrent(const Culture& culture) {
    TheRegistry().current = &culture;
}

const NumberFormatInfo& NumberFormatInfo::Invariant() {
    return Culture::Invariant().NumberFormat();
}

// Resolved on every call, so a SetCurrent takes effect at the next one, while references obtained
// earlier still show the former culture.
const NumberFormatInfo& NumberFormatInfo::Current() {
    return Culture::Current().NumberFormat();
}

}  // namespace game

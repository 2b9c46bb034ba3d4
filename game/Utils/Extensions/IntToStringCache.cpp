/*
 * Looks up number texts in maps chosen by the current number format and formats a value when that
 * map lacks it. A lookup picks the culture's map, searches it, stores a miss and returns a
 * reference to the stored text. Those references survive later insertions because
 * std::unordered_map keeps its elements in place when it rehashes.
 */
#include "game/Utils/Extensions/IntToStringCache.h"

#include <algorithm>
#include <cmath>

#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/NumberFormatInfo.h"
#include "game/Utils/Formatting/NumberFormatter.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

IntToStringCache::Caches& IntToStringCache::Current() {
    // Cultures live for the whole process, so their number formats identify them.
    static std::unordered_map<const NumberFormatInfo*, Caches> byCulture;
    auto [entry, added] = byCulture.try_emplace(&NumberFormatInfo::Current());
    // A culture seen for the first time gets 101 integer texts, so GetString(42) finds "42"
    // without formatting.
    if (added) {
        for (int i = 0; i <= 100; ++i) entry->second.plain.emplace(Decimal(i), std::to_string(i));
    }
    return entry->second;
}

const std::string& IntToStringCache::GetString(const Decimal& value) {
    auto& cache = Current().plain;
    if (const auto found = cache.find(value); found != cache.end()) return found->second;
    return cache.emplace(value, value.ToString()).first->second;
}

const std::string& IntToStringCache::GetPretty(const Decimal& value) {
    auto& cache = Current().prettified;
    if (const auto found = cache.find(value); found != cache.end()) return found->second;
    return cache.emplace(value, FormatExtensions::Prettify(value)).first->second;
}

const std::string& IntToStringCache::GetFormatted(std::string_view format, const Decimal& value) {
    auto& cache = Current().formatted;
    // The key owns a copy of the format because the caller's view may end before the cache does;
    // the copy is made on hits too.
    std::pair<std::string, Decimal> key(std::string(format), value);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    // Formatting comes before the insertion, so an exception from it leaves no entry behind.
    std::string text = StringFormat::Format(format, {value});
    return cache.emplace(std::move(key), std::move(text)).first->second;
}

std::unordered_map<float, std::string>& FloatToStringCache::Cache() {
    static std::unordered_map<const NumberFormatInfo*, std::unordered_map<float, std::string>> byCulture;
    return byCulture[&NumberFormatInfo::Current()];
}

const std::string& FloatToStringCache::GetString(float value) {
    if (std::isnan(value)) {
        // NaN never equals a key; one shared text keeps the cache from growing on it.
        static const std::string nan = NumberFormatter::Format(value, "F2", NumberFormatInfo::Invariant());
        return nan;
    }
    auto& cache = Cache();
    if (const auto found = cache.find(value); found != cache.end()) return found->second;
    std::string text = NumberFormatter::Format(value, "F2");
    // A culture with a decimal comma yields "1,50" here, which is stored as "1.50".
    std::replace(text.begin(), text.end(), ',', '.');
    return cache.emplace(value, std::move(text)).first->second;
}

}  // namespace game

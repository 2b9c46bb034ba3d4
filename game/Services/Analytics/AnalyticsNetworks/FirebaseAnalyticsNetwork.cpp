/*
 * Turns game events into SDK events and hands them to AnalyticsSdk under this network's name. A
 * detached task begun by the constructor waits for FirebaseService to finish its check, then
 * enables collection and sends the login event if the service can be used. TrackEvent converts
 * parameters through ConvertInto, which leaves values that are not already text to ConvertValue.
 * Numbers travel by way of text: ToText formats them and the parsers here read them back, so both
 * sides must follow the same culture. LogEventWithNoParams skips conversion and checks the service
 * itself.
 */
#include "game/Services/Analytics/AnalyticsNetworks/FirebaseAnalyticsNetwork.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/async/WaitUntil.h"
#include "engine/core/Log.h"
#include "game/Services/Analytics/FirebaseService.h"
#include "game/Utils/Formatting/NumberFormatInfo.h"
#include "game/Utils/Formatting/NumberFormatter.h"

namespace game {
namespace {

// The SDK's predefined login event.
constexpr std::string_view LoginEvent = "login";

// Strips spaces and tabs only; the result is a view into the caller's text and must not outlive
// it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A number text by the culture's rules: signs, group separators before the decimal separator, an
// exponent, and the culture's NaN and infinity symbols.
std::optional<double> TryParseDouble(std::string_view text, const NumberFormatInfo& info) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (text == info.NaNSymbol) return std::numeric_limits<double>::quiet_NaN();
    if (text == info.PositiveInfinitySymbol) return std::numeric_limits<double>::infinity();
    if (text == info.NegativeInfinitySymbol) return -std::numeric_limits<double>::infinity();
    // The number is rebuilt in the plain form that std::from_chars reads, whatever the culture.
    // With "," for groups and "." for decimals, "-1,234.5" becomes "-1234.5"; with the two
    // swapped, "-1.234,5" gives the same. A leading plus is dropped because from_chars does not
    // accept one.
    std::string plain;
    if (text.starts_with(info.NegativeSign)) {
        plain += '-';
        text.remove_prefix(info.NegativeSign.size());
    } else if (text.starts_with(info.PositiveSign)) {
        text.remove_prefix(info.PositiveSign.size());
    }
    bool digits = false;
    bool point = false;
    while (!text.empty()) {
        const char c = text.front();
        if (c >= '0' && c <= '9') {
            plain += c;
            digits = true;
            text.remove_prefix(1);
        } else if (!point && text.starts_with(info.NumberDecimalSeparator)) {
            plain += '.';
            point = true;
            text.remove_prefix(info.NumberDecimalSeparator.size());
        } else if (!point && digits && !info.NumberGroupSeparator.empty() &&
                   text.starts_with(info.NumberGroupSeparator)) {
            text.remove_prefix(info.NumberGroupSeparator.size());
        } else {
            break;
        }
    }
    // A sign or a separator alone is not a number.
    if (!digits) return std::nullopt;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        plain += 'e';
        text.remove_prefix(1);
        if (text.starts_with(info.NegativeSign)) {
            plain += '-';
            text.remove_prefix(info.NegativeSign.size());
        } else if (text.starts_with(info.PositiveSign)) {
            text.remove_prefix(info.PositiveSign.size());
        }
        bool exponentDigits = false;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            plain += text.front();
            exponentDigits = true;
            text.remove_prefix(1);
        }
        // An exponent mark needs digits after it, so "5e" is refused and stays a text.
        if (!exponentDigits) return std::nullopt;
    }
    // Whatever is left over makes the whole text no number, so "12 kg" is not read as 12.
    if (!text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        return plain.front() == '-' ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
    }
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

// Reads plain decimal digits with an optional "-", without the culture's signs or separators. A
// value outside the 64-bit range or any trailing character gives nothing.
std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    text = Trim(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives the text that ConvertValue tries to parse. A bool must be tested before the arithmetic
// branch, since it is an arithmetic type too; as "True" or "False" it does not read as a number
// and reaches the SDK as text. The last branch is for kinds that ConvertValue has dealt with
// before calling this.
std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, engine::TimeSpan>) {
                return v.ToString();
            } else if constexpr (std::is_arithmetic_v<V>) {
                return NumberFormatter::Format(v);
            } else {
                return {};
            }
        },
        value);
}

}  // namespace

FirebaseAnalyticsNetwork::FirebaseAnalyticsNetwork(FirebaseService& firebaseService, AnalyticsSdk& sdk,
                                                   IPreferencesProvider& preferences)
    : _firebaseService(firebaseService), _sdk(sdk), _preferences(preferences) {
    WaitForSdk(_lifetime.Token()).Forget();
}

FirebaseAnalyticsNetwork::~FirebaseAnalyticsNetwork() {
    // The waiting task reads the members through this object, so it is cancelled before they go.
    _lifetime.Cancel();
}

engine::Task<void> FirebaseAnalyticsNetwork::WaitForSdk(engine::CancellationToken token) {
    co_await engine::WaitUntil([this] { return _firebaseService.InitializationFinished(); }, token);
    // The wait also ends when the check has failed. In that case collection stays off and no login
    // event is sent.
    if (!_firebaseService.Initialized()) co_return;
    _sdk.SetAnalyticsCollectionEnabled(true);
    _sdk.LogEvent(NetworkName, LoginEvent, {});
}

// Strings and enumeration names return before any parsing, so a string "42" stays a text. The
// integer 42, formatted as "42", reads as a double first and is passed on as 42.0; the 64-bit
// attempt comes into play only when the double parse refuses the text.
std::optional<AnalyticsSdkValue> FirebaseAnalyticsNetwork::ConvertValue(const AnalyticsValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&value)) return AnalyticsSdkValue(*text);
    if (const auto* member = std::get_if<AnalyticsEnum>(&value)) return AnalyticsSdkValue(member->Name);
    std::string text = ToText(value);
    if (std::optional<double> number = TryParseDouble(text, NumberFormatInfo::Current()))
        return AnalyticsSdkValue(*number);
    if (std::optional<std::int64_t> integer = TryParseInt64(text)) return AnalyticsSdkValue(*integer);
    return AnalyticsSdkValue(std::move(text));
}

// Gives the same result as ConvertValue but writes strings and enumeration names straight into an
// existing string, which saves an allocation when its room is enough. On a null it returns before
// touching the target.
bool FirebaseAnalyticsNetwork::ConvertInto(const AnalyticsValue& value, AnalyticsSdkValue& into) {
    if (std::holds_alternative<std::monostate>(value)) return false;
    const std::string* text = std::get_if<std::string>(&value);
    if (const auto* member = std::get_if<AnalyticsEnum>(&value)) text = &member->Name;
    if (text == nullptr) {
        // The dereference holds because a null has already returned, and that is the one case
        // where ConvertValue gives nothing.
        into = std::move(*ConvertValue(value));
    } else if (auto* kept = std::get_if<std::string>(&into)) {
        kept->assign(*text);
    } else {
        into.emplace<std::string>(*text);
    }
    return true;
}

void FirebaseAnalyticsNetwork::TrackEvent(std::string_view key, const AnalyticsParameters& parameters) {
    auto slot = std::find_if(_converted.begin(), _converted.end(),
                             [key](const auto& entry) { return entry.first == key; });
    if (slot == _converted.end()) slot = _converted.insert(_converted.end(), {std::string(key), {}});
    std::vector<AnalyticsSdkParameter>& converted = slot->second;
    // Counts the parameters kept so far, and is also the index of the next slot to fill. For a=1,
    // b=null, c="x", slot 0 takes a, b leaves slot 1 free, and c is written there; the count ends
    // at 2.
    std::size_t count = 0;
    for (const auto& [name, value] : parameters) {
        if (count == converted.size()) converted.emplace_back();
        if (!ConvertInto(value, converted[count].second)) {
            engine::Log::Error("[MY_DEBUG ]Analytics NULL param: " + name);
            continue;
        }
        converted[count].first.assign(name);
        ++count;
    }
    // Drops slots left from a longer earlier event of this key, and the one opened for a null that
    // came last. Without it, stale parameters would be sent again.
    converted.resize(count);
    _sdk.LogEvent(NetworkName, key, converted);
}

bool FirebaseAnalyticsNetwork::ReadyToSend() const {
    return _firebaseService.InitializationFinished();
}

bool FirebaseAnalyticsNetwork::LogEventWithNoParams(std::string_view eventName) {
    if (!_firebaseService.Initialized()) {
        engine::Log::Error("Could not track event " + std::string(eventName) +
                           ": firebase app is not set up");
        // False tells the caller that the event was not sent.
        return false;
    }
    _sdk.LogEvent(NetworkName, eventName, {});
    return true;
}

void FirebaseAnalyticsNetwork::TrackAdRevenue(std::string_view, std::string_view) {
    if (!_firebaseService.Initialized())
        engine::Log::Error("Could not track ad revenue: firebase app is not set up");
}

void FirebaseAnalyticsNetwork::TrackYandexPurchase(std::string_view inApp, const Decimal& price,
                                                   std::string_view orderId) {
    // The price becomes a double here, then takes the same way through text as other numbers. The
    // currency is fixed, so the price has to be given in roubles.
    AnalyticsParameters parameters{{"value", price.ToDouble()},
                                   {"currency", std::string("RUB")},
                                   {"item_id", std::string(inApp)},
                                   {"transaction_id", std::string(orderId)}};
    TrackEvent("yandex_payments", parameters);
}

}  // namespace game

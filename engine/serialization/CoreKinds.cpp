#include "engine/serialization/CoreKinds.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kDateTimeFormat = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";

// The value of the `count` digits at `at` of `text`, or -1 when one of them is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The form Save writes for a UTC date ("2024-05-06T10:20:30Z", with one to seven digits of fraction
// before the Z), read without the general parser: saves hold many. False for any other text, which
// DateTime::Parse then reads or refuses.
bool TryParseUtcRoundTrip(std::string_view text, DateTime& value) {
    constexpr std::size_t kSeconds = 19;  // the length of yyyy-MM-ddTHH:mm:ss
    if (text.size() < kSeconds + 1 || text.size() > kSeconds + 9 || text.back() != 'Z' || text[4] != '-' ||
        text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        return false;
    }
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || day > DateTime::DaysInMonth(year, month)) {
        return false;
    }
    std::int64_t fraction = 0;
    const std::size_t fractionDigits = text.size() - kSeconds - 1;
    if (fractionDigits > 0) {
        if (fractionDigits == 1 || text[kSeconds] != '.') return false;
        const int digits = Digits(text, kSeconds + 1, fractionDigits - 1);
        if (digits < 0) return false;
        fraction = digits;
        for (std::size_t d = fractionDigits - 1; d < 7; ++d) fraction *= 10;
    }
    value = DateTime(DateTime(year, month, day, hour, minute, second).Ticks() + fraction, DateTimeKind::Utc);
    return true;
}

}  // namespace

std::string SerializedAs<DateTime>::Save(DateTime value, const SerializationContext&) {
    return value.ToString(kDateTimeFormat);
}

void SerializedAs<DateTime>::SaveInto(std::string& out, DateTime value, const SerializationContext&) {
    value.AppendTo(out, kDateTimeFormat);
}

void SerializedAs<DateTime>::Load(std::string_view text, DateTime& value, const SerializationContext&) {
    if (!TryParseUtcRoundTrip(text, value)) value = DateTime::Parse(text);
}

std::string SerializedAs<TimeSpan>::Save(TimeSpan value, const SerializationContext&) {
    return value.ToString();
}

void SerializedAs<TimeSpan>::Load(std::string_view text, TimeSpan& value, const SerializationContext&) {
    value = TimeSpan::Parse(text);
}

std::string SerializedAs<Guid>::Save(const Guid& value, const SerializationContext&) {
    return value.ToString();
}

void SerializedAs<Guid>::SaveInto(std::string& out, const Guid& value, const SerializationContext&) {
    value.AppendTo(out);
}

void SerializedAs<Guid>::Load(std::string_view text, Guid& value, const SerializationContext&) {
    value = Guid::Parse(text);
}

}  // namespace engine

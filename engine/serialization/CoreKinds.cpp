#include "engine/serialization/CoreKinds.h"

#include <string_view>

namespace engine {

namespace {
constexpr std::string_view kDateTimeFormat = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";
}

std::string SerializedAs<DateTime>::Save(DateTime value, const SerializationContext&) {
    return value.ToString(kDateTimeFormat);
}

void SerializedAs<DateTime>::SaveInto(std::string& out, DateTime value, const SerializationContext&) {
    value.AppendTo(out, kDateTimeFormat);
}

void SerializedAs<DateTime>::Load(const std::string& text, DateTime& value, const SerializationContext&) {
    value = DateTime::Parse(text);
}

std::string SerializedAs<TimeSpan>::Save(TimeSpan value, const SerializationContext&) {
    return value.ToString();
}

void SerializedAs<TimeSpan>::Load(const std::string& text, TimeSpan& value, const SerializationContext&) {
    value = TimeSpan::Parse(text);
}

std::string SerializedAs<Guid>::Save(const Guid& value, const SerializationContext&) {
    return value.ToString();
}

void SerializedAs<Guid>::SaveInto(std::string& out, const Guid& value, const SerializationContext&) {
    value.AppendTo(out);
}

void SerializedAs<Guid>::Load(const std::string& text, Guid& value, const SerializationContext&) {
    value = Guid::Parse(text);
}

}  // namespace engine

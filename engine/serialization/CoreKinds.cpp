#include "engine/serialization/CoreKinds.h"

namespace engine {

std::string SerializedAs<DateTime>::Save(DateTime value, const SerializationContext&) {
    return value.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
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

void SerializedAs<Guid>::Load(const std::string& text, Guid& value, const SerializationContext&) {
    value = Guid::Parse(text);
}

}  // namespace engine

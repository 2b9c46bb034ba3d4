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

}  // namespace engine

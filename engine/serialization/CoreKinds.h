#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/core/TimeSpan.h"
#include "engine/serialization/Visitor.h"

// Stored forms of the core value types, as text (a form may store them natively instead, such as
// the wire's timestamps and tick counts).
namespace engine {

// The ISO 8601 round-trip form: 2024-05-06T10:20:30.5Z; fractional seconds only when not zero (up
// to seven digits); Z for UTC, the offset for local time, nothing for an unmarked value. Reads every
// form DateTime::Parse accepts.
template <>
struct SerializedAs<DateTime> {
    using Form = std::string;
    static std::string Save(DateTime value, const SerializationContext& context);
    // Save's text appended to `out`: writers that keep a buffer take no memory for it.
    static void SaveInto(std::string& out, DateTime value, const SerializationContext& context);
    static void Load(std::string_view text, DateTime& value, const SerializationContext& context);
};

// The constant form [-][d.]hh:mm:ss[.fffffff].
template <>
struct SerializedAs<TimeSpan> {
    using Form = std::string;
    static std::string Save(TimeSpan value, const SerializationContext& context);
    static void Load(std::string_view text, TimeSpan& value, const SerializationContext& context);
};

// The 8-4-4-4-12 text form ("0f8a2c4e-1b3d-4c5e-8f90-a1b2c3d4e5f6").
template <>
struct SerializedAs<Guid> {
    using Form = std::string;
    static std::string Save(const Guid& value, const SerializationContext& context);
    static void SaveInto(std::string& out, const Guid& value, const SerializationContext& context);
    static void Load(std::string_view text, Guid& value, const SerializationContext& context);
};

}  // namespace engine

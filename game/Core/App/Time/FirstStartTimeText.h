#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

// The stored text of the first start time. It is written in the invariant ISO 8601 form
// ("2024-03-05T17:04:09Z", whole seconds, UTC), so a change of the device's culture never makes it
// unreadable; texts written by earlier builds in the device culture's general date and time form are
// still read.
class FirstStartTimeText {
public:
    // `utc` truncated to whole seconds, ISO 8601 with the UTC mark.
    static std::string Format(engine::DateTime utc);
    // The time a stored text names (kind Utc), or nothing when it cannot be read. Tries the ISO form,
    // then the general form of `cultureName` (the current culture's when empty), then the invariant
    // general form.
    static std::optional<engine::DateTime> Parse(std::string_view text, std::string_view cultureName = {});
    // Field order and AM/PM designators of a culture's general form, read from the culture database.
    struct CultureForm {
        // The positions of year, month and day among the date's three numbers.
        int yearIndex = 2;
        int monthIndex = 0;
        int dayIndex = 1;
        std::string am = "AM";
        std::string pm = "PM";
    };
    static CultureForm FormOf(std::string_view cultureName);
    static std::optional<engine::DateTime> ParseInForm(std::string_view text, const CultureForm& form);
};

}  // namespace game

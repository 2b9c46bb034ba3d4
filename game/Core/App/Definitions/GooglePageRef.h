#pragma once

#include <string_view>

namespace game {

// Which page of the design spreadsheet a table is exported from, carried by the record type for the
// exporter (`static constexpr GooglePageRef PageRef{"AccountLevels"};`); nothing reads it at run time.
struct GooglePageRef {
    std::string_view Name;
    // The page is laid out reversed (records in columns).
    bool Reversed = false;
};

}  // namespace game

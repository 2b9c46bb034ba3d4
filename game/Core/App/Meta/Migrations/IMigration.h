#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Upgrades the stored text of one versioned record type from one version to a later one. It reads the
// old text with StatesSerializer::DeserializeIgnoreType into a class of the old layout, builds the
// current record from it and returns that record's text (whose "Version" then holds ToVersion).
class IMigration {
public:
    virtual ~IMigration() = default;

    // The TypeName of the record type it applies to.
    virtual std::string_view StateType() const = 0;
    // The version of the text it accepts.
    virtual std::int32_t FromVersion() const = 0;
    // The version of the text it returns; greater than FromVersion.
    virtual std::int32_t ToVersion() const = 0;
    virtual std::string Execute(const std::string& state) = 0;
};

}  // namespace game

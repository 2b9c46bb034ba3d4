#pragma once

#include <cstdint>

namespace game {

// A record with a format version, written as its member "Version" (`v("Version", Version())`, written
// and never read back). A text without that member is version 0; migrations upgrade old texts.
class IWithVersionState {
public:
    virtual ~IWithVersionState() = default;
    virtual std::int32_t Version() const = 0;
};

}  // namespace game

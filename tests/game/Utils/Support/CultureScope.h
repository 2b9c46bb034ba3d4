#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Utils/Formatting/Culture.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game::test {

// Sets the current culture for the lifetime of the scope and restores the previous one.
class CultureScope {
public:
    explicit CultureScope(std::string_view name) : _previous(Culture::Current()) {
        const Culture* culture = Culture::Find(name);
        Culture::SetCurrent(culture != nullptr ? *culture : Culture::Invariant());
    }
    ~CultureScope() { Culture::SetCurrent(_previous); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Culture& _previous;
};

}  // namespace game::test

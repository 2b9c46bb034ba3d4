#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine::detail {

// Logs a missing asset (a sprite, font, text style...) the first time it is asked for, by name, with
// what is drawn instead; later requests of the same name stay quiet.
class MissingReport {
public:
    // True when this call logged (the first report of `name`).
    bool Report(std::string_view kind, std::string_view name, std::string_view fallback);
    void Reset() { _reported.clear(); }
    // The next report of `name` logs again.
    void Forget(std::string_view kind, std::string_view name);

private:
    std::set<std::string, std::less<>> _reported;
};

}  // namespace engine::detail

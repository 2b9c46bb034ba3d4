/*
 * Logs each missing name once, by keeping the kind and name pairs already reported in a set.
 */
#include "engine/ui/detail/MissingReport.h"

#include "engine/core/Log.h"

namespace engine::detail {

void MissingReport::Forget(std::string_view kind, std::string_view name) {
    _reported.erase(std::string(kind) + '\n' + std::string(name));
}

bool MissingReport::Report(std::string_view kind, std::string_view name, std::string_view fallback) {
    // The line break separates the parts: without it "a" + "bc" and "ab" + "c" would share a key.
    // Forget must build the same key.
    std::string key = std::string(kind) + '\n' + std::string(name);
    if (!_reported.insert(std::move(key)).second) return false;
    Log::Error("UI: no " + std::string(kind) + " named \"" + std::string(name) + "\"; " +
               std::string(fallback));
    return true;
}

}  // namespace engine::detail

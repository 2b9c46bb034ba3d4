/*
 * Names windows for analytics by run-time type, computing each name once and keeping it in a
 * process-wide map.
 */
#include "game/Core/App/UI/Abstract/IUiWindow.h"

#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

const std::string& IUiWindow<>::GetAnalyticsWindowName() {
    auto& names = CachedWindowName();
    const std::type_index type(typeid(*this));
    auto found = names.find(type);
    if (found == names.end())
        found = names.emplace(type, LocalizationExtensions::ShortTypeName(typeid(*this))).first;
    // The reference stays valid as the map grows, since unordered_map never moves its elements;
    // UiWindowsManager keys a cache on this address.
    return found->second;
}

std::unordered_map<std::type_index, std::string>& IUiWindow<>::CachedWindowName() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

}  // namespace game

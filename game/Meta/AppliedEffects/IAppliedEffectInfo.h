#pragma once

#include <memory>
#include <string>
#include <utility>

namespace game {

class ILocalizationManager;

// One effect as the applied-effects screens list it.
class IAppliedEffectInfo {
public:
    virtual ~IAppliedEffectInfo() = default;
    // (description, value text).
    virtual std::pair<std::string, std::string> ToString(ILocalizationManager& localization) const = 0;
};

}  // namespace game

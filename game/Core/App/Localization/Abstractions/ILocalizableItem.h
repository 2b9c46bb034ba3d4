#pragma once

#include <string>

namespace game {

// A configuration item with a localised title and description, keyed by its name.
class ILocalizableItem {
public:
    virtual ~ILocalizableItem() = default;

    // The item's name, from which its keys are made.
    virtual const std::string& name() const = 0;
    virtual std::string TitleLocalizationKey() const { return name() + "_title"; }
    virtual std::string DescLocalizationKey() const { return name() + "_desc"; }
    // Whether screens leave the description out.
    virtual bool IgnoreDesc() const { return false; }
};

}  // namespace game

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game {

// A set of collectables: its base icon and one icon per collectable.
class CollectableSetConfig {
public:
    explicit CollectableSetConfig(std::string id = {}) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    engine::SpritePtr baseIcon;
    std::vector<engine::SpritePtr> collectableIcons;

    // The number of collectables in the set.
    int MaxLvl() const { return static_cast<int>(collectableIcons.size()); }
    // 0: the base icon; n: the icon of the n-th collectable (none outside the set).
    engine::SpritePtr GetCollectableSetImage(int n) const {
        if (n <= 0) return baseIcon;
        return n <= MaxLvl() ? collectableIcons[static_cast<std::size_t>(n - 1)] : nullptr;
    }
    std::string GetName(ILocalizationManager& localization) const { return localization.Localize(_id); }

private:
    std::string _id;
};

}  // namespace game

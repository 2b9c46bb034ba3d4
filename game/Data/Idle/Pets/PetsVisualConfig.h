#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The shared look of pet cards: the background colour by pet level and the card back at the maximum
// level or below it. The game has one record.
class PetsVisualConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Pets.PetsVisualConfig";

    // Indexed by pet level; index 0 is a locked pet.
    std::vector<engine::Color> _petBackBackgroundColorByLvl;
    engine::SpritePtr _petBackSuper;
    engine::SpritePtr _petBackRegular;
    // The token icons of epic (and base) skins and of legendary ones, unless a skin has its own.
    engine::SpritePtr EpicSkinTokenIcon;
    engine::SpritePtr LegendarySkinTokenIcon;

    // The background colour of a pet level; white (no tint) for a level the table does not hold.
    engine::Color GetColorByLvl(std::int32_t lvl) const {
        if (lvl < 0 || static_cast<std::size_t>(lvl) >= _petBackBackgroundColorByLvl.size())
            return engine::Color::White();
        return _petBackBackgroundColorByLvl[static_cast<std::size_t>(lvl)];
    }
    // The super back for a pet at its maximum level, the regular one otherwise.
    const engine::SpritePtr& GetBackgroundSprite(std::int32_t currentLvl, std::int32_t maxLvl) const {
        return currentLvl == maxLvl ? _petBackSuper : _petBackRegular;
    }

    template <class V>
    void Visit(V& v) {
        v("_petBackBackgroundColorByLvl", _petBackBackgroundColorByLvl);
        v("_petBackSuper", _petBackSuper);
        v("_petBackRegular", _petBackRegular);
        v("EpicSkinTokenIcon", EpicSkinTokenIcon);
        v("LegendarySkinTokenIcon", LegendarySkinTokenIcon);
    }
};

}  // namespace game

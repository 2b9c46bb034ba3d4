#pragma once

#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

class BaseWeaponCharacteristics;

// A part definition: its icons; its title is the text of its name's title key.
class PartDataConfig : public GameResourceBase {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.PartDataConfig";
    using GameResourceBase::GameResourceBase;

    engine::SpritePtr icon;
    engine::SpritePtr containerIcon;

    engine::SpritePtr Icon() const override { return icon; }
    engine::SpritePtr ContainerIcon() const override { return containerIcon ? containerIcon : icon; }

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("icon", icon);
        v("containerIcon", containerIcon);
    }
};

// A weapon part: the characteristics of its weapon.
class WeaponPartDataConfig : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.WeaponPartDataConfig";
    using PartDataConfig::PartDataConfig;
    const BaseWeaponCharacteristics* weaponCharacteristics = nullptr;
};

// The chair's body part.
class BodyPartDataConfig : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartDataConfig";
    using PartDataConfig::PartDataConfig;
};

}  // namespace game

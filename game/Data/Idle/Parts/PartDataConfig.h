#pragma once

#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/Core/Definitions/DataAssetById.h"
#include "game/Core/Definitions/DefinitionReference.h"

namespace game {

class BaseWeaponCharacteristics;

// A part definition; its id is what owned parts name as their definition.
class PartDataConfig : public DataAssetById, public IDefinitionWithReferences {
public:
    engine::SpritePtr Icon;

    void LinkReferences(IDefinitionsProvider&) override {}

    template <class V>
    void Visit(V& v) {
        v("Icon", Icon);
    }
};

// The chair body.
class BodyPartDataConfig final : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartDataConfig";
};

// A weapon part: Weapon is the data of the weapon it mounts.
class WeaponPartDataConfig final : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.WeaponPartDataConfig";

    DefinitionReference<BaseWeaponCharacteristics> Weapon;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartDataConfig::Visit(v);
        v("Weapon", Weapon);
    }
};

}  // namespace game

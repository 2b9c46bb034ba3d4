#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace game {

class BaseWeaponCharacteristics;

// A reference to a character body's template (its root carries a Character).
using CharacterAssetReference = AssetReference<engine::SceneObject>;

// A skin of the player: the character's characteristics, its own weapon (may be absent) and the body
// template seated on the chair. Names no further assets to load with it.
class BasePlayerData : public ScriptableObjectById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Skins.BasePlayerData";

    const CharacterCharacteristics& Characteristics() const { return _characterCharacteristics; }
    // Null when the skin has no weapon.
    const BaseWeaponCharacteristics* WeaponData() const { return _weaponData.Get(); }

    CharacterCharacteristics _characterCharacteristics;
    DefinitionReference<BaseWeaponCharacteristics> _weaponData;
    CharacterAssetReference Template;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("_characterCharacteristics", _characterCharacteristics);
        v("_weaponData", _weaponData);
        v("Template", Template);
    }
};

// The skin the player units use; a single definition.
class DefaultPlayerData final : public BasePlayerData, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Skins.DefaultPlayerData";
};

}  // namespace game

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// One level of a pet: the effects it gives its unit in battle.
struct PetLevelData {
    std::vector<EffectToApply> ActiveStats;

    template <class V>
    void Visit(V& v) {
        v("ActiveStats", ActiveStats);
    }
};

// What a pet is in battle, level by level (entry i is level i + 1).
struct PetCharacteristics {
    std::vector<PetLevelData> LevelProgression;

    template <class V>
    void Visit(V& v) {
        v("LevelProgression", LevelProgression);
    }
};

// A pet definition: owned as unique copies; the first copy unlocks the pet, further ones raise it.
class PetConfig : public GameResourceBase, public IUnStackableItem, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Pets.PetConfig";

    engine::SpritePtr icon;
    // Granted once per copy that cannot raise the pet any more.
    Optional<RewardWrapper> DupeCompensation;
    PetCharacteristics characteristics;
    // The battle unit (an Enemy template) of the pet's default skin.
    AssetReference<engine::SceneObject> Prefab;

    engine::SpritePtr Icon() const override { return icon; }
    // A new spare copy (used to upgrade), received now by the game clock; the grade is ignored.
    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("icon", icon);
        v("DupeCompensation", DupeCompensation);
        v("characteristics", characteristics);
        v("Prefab", Prefab);
    }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

class PetInventoryData;

// One level of a pet: the player's passive bonus gained at it (the bonuses of every reached level add
// up; one without an effect gives nothing) and the effects its unit starts a battle with.
struct PetLevelData {
    std::vector<EffectToApply> ActiveStats;
    EffectToApply PassiveStat;

    template <class V>
    void Visit(V& v) {
        v("PassiveStat", PassiveStat);
        v("ActiveStats", ActiveStats);
    }
};

// What a pet is, level by level (entry i is level i + 1), and its extra effect while all three pet
// slots are filled and it is one of them.
struct PetCharacteristics {
    std::vector<PetLevelData> LevelProgression;
    // Absent when its effect is not set.
    EffectToApply AllPetsEquippedBonus;

    template <class V>
    void Visit(V& v) {
        v("LevelProgression", LevelProgression);
        v("AllPetsEquippedBonus", AllPetsEquippedBonus);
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
    // The number of levels of its progression.
    std::int32_t MaxLevel() const {
        return static_cast<std::int32_t>(characteristics.LevelProgression.size());
    }
    // A new copy received at `receiptDate`, spare or main as asked; the grade is ignored.
    std::shared_ptr<PetInventoryData> ToUnStackableInventoryData(game::Grade grade, bool usedAsUpgrade,
                                                                 engine::DateTime receiptDate) const;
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

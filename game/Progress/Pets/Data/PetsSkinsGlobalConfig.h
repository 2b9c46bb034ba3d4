#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"
#include "game/Progress/Pets/Data/PetSkinEffect.h"
#include "game/Utils/SerializableDictionary.h"

namespace game {

// The skins of one pet: the one it starts with, worn, and its collection bonuses in the order the
// wardrobe shows them.
struct PetSkinsCollection {
    DefinitionReference<PetSkinConfig> DefaultSkin;
    std::vector<PetSkinEffect> CollectionEffects;

    template <class V>
    void Visit(V& v) {
        v("DefaultSkin", DefaultSkin);
        v("CollectionEffects", CollectionEffects);
    }
};

// The skins of every pet, the global bonus that grows with the unlocked skins, and what a copy of a
// skin at its last level turns into. The game has one record.
class PetsSkinsGlobalConfig final : public IDefinitionSingle, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Pets.Data.PetsSkinsGlobalConfig";

    // By pet id; every pet has an entry.
    std::map<std::string, PetSkinsCollection, std::less<>> Skins;
    DefinitionReference<ModifyingParametersBoosterData> GlobalCollectionEffect;
    // Unlocked skins -> stacks of the global effect; the largest key not above the count applies.
    IntFloatDict EffectCountPerUnlocked;
    RewardWrapper DupeCompensation;

    // The collection of a pet; null when it has none.
    const PetSkinsCollection* Find(std::string_view petId) const {
        auto found = Skins.find(petId);
        return found == Skins.end() ? nullptr : &found->second;
    }

    // Links the default skins and the effects; a pet without a collection or a default skin, a default
    // skin of another pet, or a collection of an unknown pet fails the start naming the field.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("Skins", Skins);
        v("GlobalCollectionEffect", GlobalCollectionEffect);
        v("EffectCountPerUnlocked", EffectCountPerUnlocked);
        v("DupeCompensation", DupeCompensation);
    }
};

}  // namespace game

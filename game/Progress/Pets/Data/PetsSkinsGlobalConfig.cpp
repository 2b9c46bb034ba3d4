/*
 * Checks that pets and skin collections match one to one and links the skins and effects they
 * refer to. One pass goes from each collection to its pet, the next from each pet to its
 * collection. The first mismatch throws, so collections earlier in the map are already linked by
 * then.
 */
#include "game/Progress/Pets/Data/PetsSkinsGlobalConfig.h"

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Pets/PetConfig.h"

namespace game {

void PetsSkinsGlobalConfig::LinkReferences(IDefinitionsProvider& definitions) {
    const std::string owner(TypeName);
    // It throws on every call, so the code after a failed check can rely on the condition holding.
    auto fail = [&owner](const std::string& what) {
        throw engine::InvalidOperationException(owner + ": " + what);
    };
    for (auto& [petId, collection] : Skins) {
        PetConfig* pet = nullptr;
        if (!definitions.TryGet<PetConfig>(petId, pet))
            fail("the field Skins names \"" + petId + "\", which is no pet of the definitions");
        const std::string field = "Skins[" + petId + "]";
        if (!collection.DefaultSkin.IsSet()) fail("the field " + field + ".DefaultSkin is not set");
        collection.DefaultSkin.Link(definitions, owner, field + ".DefaultSkin");
        // This reads through the reference, so it has to come after the set check and the link.
        if (collection.DefaultSkin->PetId != petId) {
            fail("the field " + field + ".DefaultSkin names \"" + collection.DefaultSkin.Id() +
                 "\", a skin of another pet");
        }
        for (PetSkinEffect& bonus : collection.CollectionEffects)
            bonus.EffectToApply.Link(definitions, owner, field + ".CollectionEffects");
    }
    // The loop above sees only pets that have an entry; this one finds those without.
    for (PetConfig* pet : definitions.GetAllOf<PetConfig>()) {
        if (!Skins.contains(pet->Id()))
            fail("the field Skins has no collection for the pet \"" + pet->Id() + "\"");
    }
    GlobalCollectionEffect.Link(definitions, owner, "GlobalCollectionEffect");
}

}  // namespace game

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Progress/Pets/PetSkinCollectionState.h"

namespace game {

// The pet skins the player holds: one collection per pet that has any skin record, by pet id.
class PetSkinsModuleState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Pets.PetSkinsModuleState";

    std::map<std::string, PetSkinCollectionState, std::less<>> PetSkinCollection;

    template <class V>
    void Visit(V& v) {
        v("PetSkinCollection", PetSkinCollection);
    }
};

}  // namespace game

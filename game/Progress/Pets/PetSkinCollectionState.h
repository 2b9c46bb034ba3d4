#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/Progress/Pets/PetSkinState.h"

namespace game {

// The skins of one pet by skin id (one entry per skin the pet has touched), and the skin it wears
// (none until first set).
struct PetSkinCollectionState {
    std::map<std::string, PetSkinState, std::less<>> SkinsState;
    std::optional<std::string> SelectedSkin;

    template <class V>
    void Visit(V& v) {
        v("SkinsState", SkinsState);
        v("SelectedSkin", SelectedSkin);
    }
};

}  // namespace game

#pragma once

#include <memory>
#include <string_view>

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// A pet definition: owned as unique copies; the first copy unlocks the pet, further ones raise it.
class PetConfig : public GameResourceBase, public IUnStackableItem {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Pets.PetConfig";

    engine::SpritePtr icon;
    // Granted once per copy that cannot raise the pet any more.
    Optional<RewardWrapper> DupeCompensation;

    engine::SpritePtr Icon() const override { return icon; }
    // A new spare copy (used to upgrade), received now by the game clock; the grade is ignored.
    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("icon", icon);
        v("DupeCompensation", DupeCompensation);
    }
};

}  // namespace game

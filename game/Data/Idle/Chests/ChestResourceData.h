#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Idle/Chests/ChestType.h"
#include "game/Data/LootBox/ILootBoxConfig.h"
#include "game/Data/SerializedTime.h"

namespace game {

// A chest: a reward that opens into one pull of a loot box. One with an opening time waits in the
// chest queue as a unique item; one whose opening time is exactly 0 opens the moment it is granted.
class ChestResourceData final : public GameResourceBase, public IUnStackableItem {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chests.ChestResourceData";

    engine::SpritePtr _icon;
    engine::SpritePtr _containerIcon;
    bool _useChestTypeAsLocalizationKey = true;
    ChestType Type = ChestType::Common;
    SerializedTime OpenTime;
    bool SendOpenEvent = true;
    // The loot box that one opening pulls.
    DefinitionRef<ILootBoxConfig> ContentsConfig;

    engine::SpritePtr Icon() const override { return _icon; }
    engine::SpritePtr ContainerIcon() const override { return _containerIcon; }
    std::string TitleLocalizationKey() const override;
    std::string DescLocalizationKey() const override;
    bool HasOpenTime() const { return OpenTime.Seconds() > 0; }
    // A chest record with this definition's id; the grade is ignored.
    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("_icon", _icon);
        v("_containerIcon", _containerIcon);
        v("_useChestTypeAsLocalizationKey", _useChestTypeAsLocalizationKey);
        v("Type", Type);
        v("OpenTime", OpenTime);
        v("SendOpenEvent", SendOpenEvent);
        v("ContentsConfig", ContentsConfig);
    }
};

}  // namespace game

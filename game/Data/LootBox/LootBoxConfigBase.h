#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/LootBox/ILootBoxConfig.h"
#include "game/Data/LootBox/PriceForMultipleBoxes.h"

namespace game {

class GameResourceBase;

// What every kind of loot box has: its icon, the prices of one pull and of the multiple pull, and the
// fixed contents of its first pulls. The asset's name names the box.
class LootBoxConfigBase : public DataAssetById, public virtual ILootBoxConfig {
public:
    engine::SpritePtr DisplayedIcon;
    DefinitionRef<GameResourceBase> _pullResource;
    std::int32_t _pullCost = 0;
    PriceForMultipleBoxes _costForMultiple;
    std::vector<DefinitionRef<FixedLootBoxConfig>> _fixedConfigs;

    const GameResourceBase* PullResource() const override;
    std::int32_t PullCost() const override { return _pullCost; }
    const std::vector<DefinitionRef<FixedLootBoxConfig>>& FixedConfigs() const override {
        return _fixedConfigs;
    }
    // The asset's name.
    const std::string& Name() const override { return Id(); }
    const PriceForMultipleBoxes& CostForMultiple() const override { return _costForMultiple; }

    // The multiple pull's total price, or one pull's.
    std::int32_t GetPullCost(bool isMultiple) const {
        return isMultiple ? _costForMultiple.PullCost : _pullCost;
    }
    // The name, for the multiple pull followed by "_x" and its box count ("{0}_x{1}").
    std::string GetItemName(bool isMultiple) const;
    // An authoring step: the multiple pull becomes five boxes at five times one pull's price.
    void DefaultPriceFor5Boxes() { _costForMultiple = {_pullCost * 5, 5}; }

    template <class V>
    void Visit(V& v) {
        v("DisplayedIcon", DisplayedIcon);
        v("PullResource", _pullResource);
        v("PullCost", _pullCost);
        v("CostForMultiple", _costForMultiple);
        v("FixedConfigs", _fixedConfigs);
    }
};

}  // namespace game

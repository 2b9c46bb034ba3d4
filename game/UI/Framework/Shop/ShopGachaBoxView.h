#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/UI/Framework/Shop/IShopElementWithPoi.h"
#include "game/UI/Framework/Shop/PullButton.h"

namespace game {

class GameResourcesModule;
class IAnalyticsProvider;
class IDefinitionsProvider;
class IdleChestsModule;
class LeveledLootBoxConfig;
class LootBoxModule;
class RewardWindowHelper;
class UiWindowsManager;

// A gacha box of the shop: its chest's type and box level, the parts range it drops, and a single and a
// multiple pull paid with the box's pull resource. A pull that cannot be paid opens the replenish window
// of that resource and grants nothing.
class ShopGachaBoxView : public engine::Component,
                         public engine::Injectable<ShopGachaBoxView>,
                         public IShopElementWithPoi {
public:
    static constexpr std::string_view TypeName = "ShopGachaBoxView";

    engine::Ref<engine::Text> _boxTitle;
    engine::Ref<PullButton> _pullButton1;
    engine::Ref<PullButton> _pullButton5;
    engine::Ref<engine::Text> _partCount;
    DefinitionRef<ChestResourceData> _chest;

    void Inject(GameResourcesModule* resources = nullptr, LootBoxModule* lootBoxes = nullptr,
                IdleChestsModule* chests = nullptr, UiWindowsManager* windows = nullptr,
                IAnalyticsProvider* analytics = nullptr, ILocalizationManager* localization = nullptr,
                RewardWindowHelper* rewardWindows = nullptr, IDefinitionsProvider* definitions = nullptr);

    // The chest's loot box, which must be a leveled one: ArgumentException "Chest <id> must contain
    // LeveledLootBoxConfig" otherwise.
    const LeveledLootBoxConfig& Config() const;

    void Start() override;
    void Update() override { CheckPoi(); }
    void Setup();
    void PullOne() { Pull(false); }
    void PullMultiple() { Pull(true); }
    void CheckPoi();
    bool IsPoiOn() const override { return _poiOn; }

    template <class V>
    void Visit(V& v) {
        v("_boxTitle", _boxTitle);
        v("_pullButton1", _pullButton1);
        v("_pullButton5", _pullButton5);
        v("_partCount", _partCount);
        v("_chest", _chest);
    }

private:
    void Pull(bool multiple);
    bool CanPay(std::int32_t cost) const;

    GameResourcesModule* _gameResourcesModule = nullptr;
    LootBoxModule* _lootBoxModule = nullptr;
    IdleChestsModule* _chests = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    ILocalizationManager* _localization = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    mutable const LeveledLootBoxConfig* _config = nullptr;
    bool _poiOn = false;
};

}  // namespace game

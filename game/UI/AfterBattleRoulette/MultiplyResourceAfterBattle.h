#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/Results/WinLose/RewardsGrid.h"
#include "game/Utils/Installation/LazyService.h"

namespace engine {
class Container;
}

namespace game {

class AdvertisementManager;
class BattleRunData;
class GameResourceBase;
class IDefinitionsProvider;
class RewardsApplier;
class RewardWindowHelper;
class UiWindowsManager;

// The multiply button of the lose screen: after a watched ad, once per screen, it grants a further
// share of one resource collected in the run, the run's amount times (`_multi` − 1), rounded down. A
// template without the resource or the grid is refused when the button is made.
class MultiplyResourceAfterBattle : public engine::Component,
                                    public engine::Injectable<MultiplyResourceAfterBattle> {
public:
    static constexpr std::string_view TypeName = "MultiplyResourceAfterBattle";

    engine::Ref<engine::Button> _button;
    std::string _adSource = "lose_screen_multiply";
    float _multi = 2;
    // The resource by id.
    std::string _res;
    engine::Ref<RewardsGrid> _rewardsGrid;
    engine::Ref<engine::Text> _available;
    engine::Color _noMoreAdsColor{0.6f, 0.6f, 0.6f, 1.0f};

    void Inject(engine::Container& adsResolver, RewardsApplier& rewardsApplier,
                RewardWindowHelper* rewardWindowHelper, UiWindowsManager& uiWindowsManager,
                BattleRunData& battleRunData, IDefinitionsProvider& definitions);
    void Start() override;

    engine::Task<void> TryMultiply();
    // What a multiply grants now.
    std::int32_t Amount() const;
    bool Used() const { return _used; }

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_adSource", _adSource);
        v("_multi", _multi);
        v("_res", _res);
        v("_rewardsGrid", _rewardsGrid);
        v("_available", _available);
        v("_noMoreAdsColor", _noMoreAdsColor);
    }

private:
    // The scene's rewarded ads, asked for at the first use: a scene whose ads cannot be made leaves the
    // window usable, every ad refused (logged once).
    AdvertisementManager* Ads();

    LazyService<AdvertisementManager> _ads;
    RewardsApplier* _rewardsApplier = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    BattleRunData* _battleRunData = nullptr;
    const GameResourceBase* _resource = nullptr;
    bool _busy = false;
    bool _used = false;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Meta/BattlePass/ChampionshipTierTab.h"
#include "game/Meta/BattlePass/UI/MainChampionshipPassLevel.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class ChampionshipWindow;
class IChampionshipPassModule;

// One league's page of the championship window: a row per wave level, the highest wave first, the
// "completed" mark once the top level is open, and the pass and fund contents of the tabs.
class MainChampionshipTierView final : public engine::Component,
                                       public engine::Injectable<MainChampionshipTierView> {
public:
    static constexpr std::string_view TypeName = "MainChampionshipTierView";
    static constexpr std::int32_t TutorialWave = 20;
    static constexpr float RowSpacing = 4;

    engine::Ref<MainChampionshipPassLevel> _prototype;
    engine::Ref<engine::Transform> _rowsHolder;
    engine::Ref<engine::SceneObject> _completed;
    engine::Ref<engine::SceneObject> _backDecor;
    engine::Ref<engine::SceneObject> _pass;
    engine::Ref<engine::SceneObject> _fund;
    engine::Ref<engine::Button> _gamepadBubble;
    game::PartTier PartTier = game::PartTier::Tier1;

    void Inject(engine::Container* resolver = nullptr) { _resolver = resolver; }
    // Binds the page to its window and championship; the page refreshes on every change of it.
    void Initialize(ChampionshipWindow& window, IChampionshipPassModule& module);
    void ShowOrHideView(bool visible);
    void SetUp();
    void SwitchTab(ChampionshipTierTab tab);
    void OnDestroy() override { _stateChanged.reset(); }
    // The row of wave `wave`; none while the page is not set up or has no such level.
    MainChampionshipPassLevel* RowOf(std::int32_t wave) const;
    // The row the page shows first: on the first league the claimable free reward of the tutorial wave,
    // else the highest open level, else the end of the list.
    std::int32_t CalculateIndex(const std::vector<BattlePassStepItem>& items) const;

    template <class V>
    void Visit(V& v) {
        v("_prototype", _prototype);
        v("_rowsHolder", _rowsHolder);
        v("_completed", _completed);
        v("_backDecor", _backDecor);
        v("_pass", _pass);
        v("_fund", _fund);
        v("_gamepadBubble", _gamepadBubble);
        v("PartTier", PartTier);
    }

private:
    engine::Container* _resolver = nullptr;
    ChampionshipWindow* _championshipWindow = nullptr;
    IChampionshipPassModule* _championshipPassModule = nullptr;
    std::vector<engine::Ref<MainChampionshipPassLevel>> _rows;
    std::vector<std::int32_t> _rowWaves;
    std::int32_t _gamepadLevelIndex = 0;
    std::optional<Event<>::Subscription> _stateChanged;
};

}  // namespace game

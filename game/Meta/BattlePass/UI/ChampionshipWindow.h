#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/LevelMode.h"
#include "game/Meta/BattlePass/ChampionshipTierTab.h"
#include "game/Meta/BattlePass/UI/MainChampionshipTab.h"
#include "game/Meta/BattlePass/UI/MainChampionshipTierView.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"
#include "game/UI/Framework/Idle/PopUps/PopUpTextPanel.h"
#include "game/Utils/Event.h"

namespace game {

class HardChampionshipPassModule;
class IAnalyticsProvider;
class MainChampionshipPassModule;

// What the championship window opens on: the mode's championship, the pass tab or the leaderboard
// (of the player's league or of the one before it). The mode names the window's template.
class ChampionshipWindowShowData : public IUIOverridePrefabName {
public:
    ChampionshipWindowShowData(game::LevelMode levelMode, bool openLeaderboard = false,
                               bool openPreviousLeaderboard = false);

    bool OpenLeaderboard = false;
    bool OpenPreviousLeaderboard = false;
    game::LevelMode LevelMode = game::LevelMode::Main;
    // "MainChampionshipWindow" for the main mode, "HardChampionshipWindow" for the hard one, empty otherwise.
    const std::string& OverridePrefabName() const override { return _templateName; }

private:
    std::string _templateName;
};

// The championship of a progression mode, league by league: arrows between the leagues, badges on the
// leagues and tabs with something to collect, and the pass, leaderboard and fund tabs of each league.
class ChampionshipWindow final : public engine::Component,
                                 public IUiWindow<ChampionshipWindow, ChampionshipWindowShowData>,
                                 public INoWindowsWhileThisActive,
                                 public engine::Injectable<ChampionshipWindow> {
public:
    static constexpr std::string_view TypeName = "ChampionshipWindow";
    using ShowData = ChampionshipWindowShowData;

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Button> _previousLeague;
    engine::Ref<engine::Button> _nextLeague;
    engine::Ref<engine::SceneObject> _previousPoi;
    engine::Ref<engine::SceneObject> _nextPoi;
    engine::Ref<PopUpTextPanel> _completeWavePopUp;
    std::string _growthFundLockedKey;
    MainChampionshipTab _passTab;
    MainChampionshipTab _leaderBoardTab;
    MainChampionshipTab _growthFundTab;
    std::vector<engine::Ref<MainChampionshipTierView>> _leagues;

    void Inject(MainChampionshipPassModule* main = nullptr, HardChampionshipPassModule* hard = nullptr,
                IAnalyticsProvider* analytics = nullptr);
    engine::Component& WindowComponent() override { return *this; }

    // Throws ArgumentException for a mode that is not a progression mode.
    void SetParameters(ShowData data) override;
    void OnShow() override;
    void OnDestroy() override { _stateChanged.reset(); }
    std::int32_t CurrentLeagueIndex() const { return _currentLeagueIndex; }
    // Clamped to the leagues.
    void SetCurrentLeagueIndex(std::int32_t index);
    // Throws ArgumentException naming "type" for a value that is no tab.
    void SwitchTab(ChampionshipTierTab tab, std::string openSource = {});
    ChampionshipTierTab CurrentTab() const { return _currentTab; }
    void ShowCompleteWavePopUp(std::int32_t wave);
    IChampionshipPassModule* GetModule() const { return _module; }
    void UpdateTabPoi();
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_previousLeague", _previousLeague);
        v("_nextLeague", _nextLeague);
        v("_previousPoi", _previousPoi);
        v("_nextPoi", _nextPoi);
        v("_completeWavePopUp", _completeWavePopUp);
        v("_growthFundLockedKey", _growthFundLockedKey);
        v("_passTab", _passTab);
        v("_leaderBoardTab", _leaderBoardTab);
        v("_growthFundTab", _growthFundTab);
        v("_leagues", _leagues);
    }

private:
    void BindOnce();
    // Whether the league of `tier` has something for the tab. Throws ArgumentException naming "tab".
    bool LeagueCheck(ChampionshipTierTab tab, PartTier tier) const;
    void UpdateArrowsPoi();

    MainChampionshipPassModule* _mainModule = nullptr;
    HardChampionshipPassModule* _hardModule = nullptr;
    IAnalyticsProvider* _analyticsProvider = nullptr;
    IChampionshipPassModule* _module = nullptr;
    ChampionshipTierTab _currentTab = ChampionshipTierTab::Pass;
    std::int32_t _currentLeagueIndex = -1;
    bool _bound = false;
    std::optional<Event<>::Subscription> _stateChanged;
};

}  // namespace game

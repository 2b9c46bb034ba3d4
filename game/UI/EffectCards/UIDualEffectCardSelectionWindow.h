#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/random/RandomGenerator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/EffectCards/EffectCardWithRarity.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/EffectCards/DualEffectCardView.h"
#include "game/UI/EffectCards/UIDualEffectCardSelectionWindowParameters.h"
#include "game/UI/Framework/Animation/AnimateAppear.h"

namespace engine {
class Application;
}

namespace game {

class BattleRunData;
class GameResourcesModule;
class HardModeConfig;
class ILocksResolver;
class IEffectCardSourceSet;
class UiWindowsManager;

// The window of every hard-mode card choice: a dual card per view, drawn from the choice's pools with
// no main card twice in a roll nor again right after a reroll, rerolls for a price (or free), and the
// tapped pair as its result; in automatic mode it picks the rarest card itself. The battle is paused
// while it is open, so its waits and animations run on unscaled time.
class UIDualEffectCardSelectionWindow
    : public engine::Component,
      public engine::Injectable<UIDualEffectCardSelectionWindow>,
      public IUiWindow<UIDualEffectCardSelectionWindow, UIDualEffectCardSelectionWindowParameters> {
public:
    static constexpr std::string_view TypeName = "UIDualEffectCardSelectionWindow";
    static constexpr std::string_view SOURCE = "EffectCardSelection_Reroll";
    static constexpr float AUTOSELECT_DELAY = 0.45f;

    // The generator the cards are drawn with, shared by every window.
    static engine::RandomGenerator& Random();

    std::vector<engine::Ref<DualEffectCardView>> _cardViews;
    engine::Ref<AnimateAppear> _animateAppear;
    engine::Ref<engine::Button> _rerollButton;
    engine::Ref<engine::Text> _rerollCounter;
    engine::Ref<engine::Text> _rerollPrice;
    engine::Ref<engine::Image> _rerollButtonImageOn;
    engine::Ref<engine::Image> _rerollButtonImageOff;
    engine::Color _notEnoughColor{1, 0.25f, 0.25f, 1};
    engine::Ref<engine::SceneObject> _rerollContainer;

    void Inject(ILocksResolver& locksResolver, const HardModeConfig& hardModeConfig,
                BattleRunData& battleRunData, GameResourcesModule& gameResourcesModule,
                UiWindowsManager& uiWindowsManager, engine::Application* application);
    void Awake() override;
    void OnDestroy() override { *_alive = false; }
    engine::Component& WindowComponent() override { return *this; }

    // Starts a selection with these parameters (called by the window manager at each show).
    void SetParameters(UIDualEffectCardSelectionWindowParameters parameters) override;
    // The result of the current selection; cancelled by `token` or by the selection's own token.
    engine::Task<DualEffectCard> GetSelectedBuffs(engine::CancellationToken token);
    // A card view was tapped.
    void OnSelect(const DualEffectCard& dualEffectCard);
    void OnRerollClick();

    // For tests and the automatic choice: rerolls left (below 0 with endless rerolls) and the view it
    // picked (-1 before).
    std::int32_t CurrentRollIndex() const { return _currentRollIndex; }
    std::int32_t BestCardIndex() const { return _bestCardIndex; }
    bool IsRerolling() const { return _isRerolling; }

    template <class V>
    void Visit(V& v) {
        v("_cardViews", _cardViews);
        v("_animateAppear", _animateAppear);
        v("_rerollButton", _rerollButton);
        v("_rerollCounter", _rerollCounter);
        v("_rerollPrice", _rerollPrice);
        v("_rerollButtonImageOn", _rerollButtonImageOn);
        v("_rerollButtonImageOff", _rerollButtonImageOff);
        v("_notEnoughColor", _notEnoughColor);
        v("_rerollContainer", _rerollContainer);
    }

private:
    // Lets the benchmark fill the views as a roll does, without a window flow around it.
    friend struct UIDualEffectCardSelectionWindowProbe;

    engine::Task<void> RunSelection(std::shared_ptr<bool> alive);
    engine::Task<void> ChooseCard(std::shared_ptr<bool> alive);
    std::int32_t SetupCardView(DualEffectCardView& cardView,
                               std::vector<const EffectCardData*>& excludedCards);
    bool IsExcluded(const EffectCardData* card) const;
    engine::Task<void> Reroll(engine::CancellationToken token);
    void SwitchRerollButtonState(bool on);
    void UpdateRerollCounter(bool on);
    void UpdateRerollPrice();
    void Close();
    std::int32_t MaxRerollCount() const;

    ILocksResolver* _locksResolver = nullptr;
    const HardModeConfig* _hardModeConfig = nullptr;
    BattleRunData* _battleRunData = nullptr;
    engine::Application* _application = nullptr;
    GameResourcesModule* _gameResourcesModule = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    std::unordered_set<const EffectCardData*> _selectedUniqueCards;
    std::optional<engine::TaskCompletionSource<DualEffectCard>> _dualEffectCardSelectionTask;
    std::optional<engine::TaskCompletionSource<DualEffectCard>> _dualEffectCardInnerSelection;
    DualEffectCard _selectedDualBuff;
    engine::CancellationToken _token;
    IEffectCardSourceSet* _effectCardSourceSet = nullptr;
    std::unordered_set<const EffectCardData*> _globalExcludedCards;
    // The main cards of the roll before and of the roll being made: one per view, kept with their
    // capacity so that a roll allocates nothing.
    std::vector<const EffectCardData*> _previousTemporaryExcludedCards;
    std::vector<const EffectCardData*> _currentTemporaryExcludedCards;
    std::int32_t _currentRollIndex = 0;
    std::int32_t _bestCardIndex = -1;
    bool _isRerolling = false;
    bool _isEndlessRerollAllowed = false;
    bool _isAutoSelect = false;
    std::string _notEnoughColorTag;
    std::vector<Event<DualEffectCard>::Subscription> _viewSubscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game

/*
 * Holds the window's scene references, the services it is given and the state that carries one
 * grant from showing to closing. _granted is filled once and then read by both the row of cells
 * and the closing display. Inject has to run before the window is shown, because OnShow needs
 * _module to grant anything and ShowRewards passes _resolver on when it gets its cells.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace engine {
class Container;
}

namespace game {

class MiniEventsModule;
class RewardWindowHelper;

// Opened at the hub's start when the previous mini event left steps completed but not claimed: it grants
// them when shown (once) and lists what it gave; closing it shows the rewards together, then the window
// is destroyed.
class MiniEventEndWindow : public engine::Component,
                           public IUiWindow<MiniEventEndWindow>,
                           public engine::Injectable<MiniEventEndWindow> {
public:
    static constexpr std::string_view TypeName = "MiniEventEndWindow";

    // Stays hidden and serves only as the template for the visible cells.
    engine::Ref<ResourceView> _rewardCell;
    engine::Ref<engine::Transform> _rewardsParent;
    engine::Ref<engine::Button> _closeButton;
    float _cellStep = 180.0f;

    // The container is required; without the module nothing is granted, and without the helper
    // closing destroys the window straight away.
    void Inject(engine::Container& resolver, MiniEventsModule* module = nullptr,
                RewardWindowHelper* rewardWindowHelper = nullptr) {
        _resolver = &resolver;
        _module = module;
        _rewardWindowHelper = rewardWindowHelper;
    }
    engine::Component& WindowComponent() override { return *this; }
    void Awake() override;
    void OnDestroy() override { _closeClick.Dispose(); }
    void OnShow() override;
    engine::Task<void> DisplayRewards();

    const std::vector<AppliedRewardData>& Granted() const { return _granted; }

    template <class V>
    void Visit(V& v) {
        v("_rewardCell", _rewardCell);
        v("_rewardsParent", _rewardsParent);
        v("_closeButton", _closeButton);
        v("_cellStep", _cellStep);
    }

private:
    void ShowRewards();

    engine::Container* _resolver = nullptr;
    MiniEventsModule* _module = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    engine::ReactiveSubscription _closeClick;
    std::vector<AppliedRewardData> _granted;
    // Kept for reuse, so some entries may be inactive after a redraw.
    std::vector<engine::Ref<ResourceView>> _cells;
    // Set only when a module is present, so a show without one does not use up the grant.
    bool _grantedOnce = false;
    // Not reset anywhere, as a completed close ends in the window's destruction.
    bool _closing = false;
};

}  // namespace game

/*
 * Holds the folding panel's scene references, its injected services and its state. Collapse
 * toggles the panel, OnSwipe turns fitting swipes into toggles, and the interactable state of the
 * button decides whether a swipe may do so. Inject comes before Start, which uses what it stored.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Data/Locks/Lock.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Tutorial/TutorialEvents.h"
#include "game/Utils/SwipeDetector.h"

namespace engine {
class InputSystem;
}

namespace game {

class ILocksResolver;

// The fold-away panel of the stat buttons: its button or a vertical swipe folds or unfolds it, a
// revive unfolds it at once. Folding is allowed once its lock opens.
class CollapsingTab : public engine::Component, public engine::Injectable<CollapsingTab> {
public:
    static constexpr std::string_view TypeName = "CollapsingTab";
    static constexpr float DefaultDuration = 0.2f;

    engine::Ref<engine::Button> _collapseButton;
    engine::Ref<engine::RectTransform> _tab;
    std::shared_ptr<Lock> _collapseLock;
    // Only its height is read, at the moment of folding, as the measure for the folded tab.
    engine::Ref<engine::RectTransform> _collapseAmount;
    engine::Ref<engine::Image> _collapseIcon;
    engine::Ref<engine::RectTransform> _swipeArea;

    void Inject(engine::IPublisher<UpgradesTabCollapsed>& collapsedPublisher, ILocksResolver& locksResolver,
                engine::ISubscriber<TutorialStepUpdated>& tutorialSubscriber,
                engine::ISubscriber<PlayerReviveEvent>& reviveSubscriber, const engine::InputSystem* input);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Sets the button by the lock and, while that is closed, runs again on each tutorial step.
    // Without a resolver the panel counts as unlocked.
    void CheckCollapseEnabled();
    // This and DisableCollapse set the button without asking the lock; a tutorial step that
    // arrives while the lock is awaited overrides them.
    void EnableCollapse() { SetInteractable(true); }
    void DisableCollapse() { SetInteractable(false); }
    void Collapse() { Collapse(DefaultDuration, false); }
    // Toggles the panel; the new state is announced first.
    void Collapse(float duration, bool ignoreTimescale);
    // Down folds an open panel and up unfolds a folded one; other swipes do nothing.
    void OnSwipe(SwipeDirection direction);

    bool IsCollapsed() const { return _upgradesCollapsed; }

    template <class V>
    void Visit(V& v) {
        v("_collapseButton", _collapseButton);
        v("_tab", _tab);
        v("_collapseLock", _collapseLock);
        v("_collapseAmount", _collapseAmount);
        v("_collapseIcon", _collapseIcon);
        v("_swipeArea", _swipeArea);
    }

private:
    void SetInteractable(bool interactable);

    engine::IPublisher<UpgradesTabCollapsed>* _collapsedPublisher = nullptr;
    ILocksResolver* _locksResolver = nullptr;
    engine::ISubscriber<TutorialStepUpdated>* _tutorialSubscriber = nullptr;
    engine::ISubscriber<PlayerReviveEvent>* _reviveSubscriber = nullptr;
    const engine::InputSystem* _input = nullptr;
    // The tab's anchor as laid out, taken at Start: x is kept through every slide, y is the
    // unfolded end.
    engine::Vector2 _tabAnchor{1.0f};
    bool _upgradesCollapsed = false;
    // Held only while the lock is closed, and one at most, so repeated checks do not pile up
    // handlers.
    std::optional<engine::Subscription> _tutorialSubscription;
    std::optional<engine::Subscription> _reviveSubscription;
    // Stays empty without an input; Update then has nothing to poll.
    std::optional<SwipeDetector> _swipeDetector;
    engine::Tween _tween;
};

}  // namespace game

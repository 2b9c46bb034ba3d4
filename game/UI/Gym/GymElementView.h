/*
 * Holds what one gym card needs to redraw itself at any moment: the injected services, the content
 * from SetUp and the last lock result. SetUp, enabling and a language change all redraw through
 * UpdateView, which waits until both Inject and SetUp have run. The badge stands apart: UpdatePoi
 * sets it directly, and a redraw leaves it as it was.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Data/Locks/Lock.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"

namespace game {

class GameResourceBase;
class GameResourcesModule;
class ILocksResolver;

// A gym card: the feature's currency balance, its active look when its locks are open (else the
// inactive look with the locks' texts), a badge, and the button that opens the feature.
class GymElementView : public engine::Component,
                       public engine::Injectable<GymElementView>,
                       public ILocalizedObject,
                       public engine::IDisposable {
public:
    static constexpr std::string_view TypeName = "GymElementView";

    engine::Ref<engine::SceneObject> _inactiveLook;
    engine::Ref<engine::SceneObject> _activeLook;
    engine::Ref<engine::SceneObject> _badge;
    engine::Ref<engine::Text> _lockDescription;
    engine::Ref<engine::Text> _resourceCount;
    engine::Ref<engine::Button> _navigateButton;

    // Any service may be null, and the card then does without it: no resolver means unlocked, no
    // wallet leaves the count text alone, no localization gives an empty lock description.
    void Inject(ILocksResolver* locks = nullptr, ILocalizationManager* localization = nullptr,
                GameResourcesModule* wallet = nullptr,
                engine::ISubscriber<GameResourceCountChanged>* resourceChanged = nullptr);

    // A null resource is allowed: the count text is then left untouched and no currency events are
    // subscribed to.
    void SetUp(std::function<void()> onNavigate, const GameResourceBase* resource,
               std::vector<std::shared_ptr<Lock>> locks);
    void UpdateView();
    void UpdatePoi(bool active);
    // The result of the last full redraw, false before the first one. A lock that opens later
    // shows here only after the next UpdateView.
    bool Unlocked() const { return _unlocked; }

    void OnEnable() override { UpdateView(); }
    void OnDestroy() override { Dispose(); }
    void Dispose() override;
    void OnLanguageChanged(const LocalizationChanged&) override { UpdateView(); }

    template <class V>
    void Visit(V& v) {
        v("_inactiveLook", _inactiveLook);
        v("_activeLook", _activeLook);
        v("_badge", _badge);
        v("_lockDescription", _lockDescription);
        v("_resourceCount", _resourceCount);
        v("_navigateButton", _navigateButton);
    }

private:
    void UpdateCount();

    ILocksResolver* _locksResolver = nullptr;
    ILocalizationManager* _localization = nullptr;
    GameResourcesModule* _wallet = nullptr;
    engine::ISubscriber<GameResourceCountChanged>* _resourceChanged = nullptr;
    std::vector<std::shared_ptr<Lock>> _locks;
    // Not owned. Events are matched to it by address, not by id.
    const GameResourceBase* _resource = nullptr;
    bool _setUp = false;
    bool _injected = false;
    bool _unlocked = false;
    // Its callbacks capture this card, so it must not outlive it.
    std::optional<engine::Subscription> _subscription;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
};

}  // namespace game

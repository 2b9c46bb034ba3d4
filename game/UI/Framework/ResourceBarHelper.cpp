/*
 * Controls which resource bars the meta screen shows and sends effects flying to a visible
 * resource counter. Start collects the bars and subscribes to tab changes; the tab handling and
 * ShowOrHideResourcesTopBars both work on that list, so they have nothing to switch before it.
 * Counters arrive separately through Track and leave through UndoTrack. FlyResource picks one of
 * them and sends a pooled effect towards a pooled attractor placed on it.
 */
#include "game/UI/Framework/ResourceBarHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/vfx/ParticleAttractor.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Framework/Inventory/SingleGameResourceView.h"
#include "game/UI/Framework/ResourceFlyConfig.h"
#include "game/UI/Framework/ResourceFlyObject.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

// Below this squared length a start position counts as none.
constexpr float kZeroPosition = 1e-10f;

}  // namespace

ResourceBarHelper::ResourceBarHelper(ObjectPool* objectPool, ResourceFlyConfig* config,
                                     UiWindowsManager& uiWindowsManager, IResourceProvider& resources)
    : _objectPool(objectPool), _config(config), _uiWindowsManager(uiWindowsManager), _resources(resources) {}

void ResourceBarHelper::Start() {
    MetaScreen* screen = _uiWindowsManager.Get<MetaScreen>();
    if (!screen) return;
    _topBarsResources.clear();
    for (RestoreResourceInShop* bar : screen->GetComponentsInChildren<RestoreResourceInShop>(false))
        _topBarsResources.emplace_back(bar);
    screen->SubscribeTo(this, [this](MetaScreenTabType tab) { OnNavigationTabChanged(tab); });
    // Sets the bars at once instead of waiting for the first tab change; None takes the default
    // case of the switch.
    OnNavigationTabChanged(MetaScreenTabType::None);
}

void ResourceBarHelper::OnNavigationTabChanged(MetaScreenTabType tab) {
    // Everything is hidden first, so each case names only the bars it shows, and Gym, which names
    // none, ends with no bar.
    for (const engine::Ref<RestoreResourceInShop>& ref : _topBarsResources) {
        if (RestoreResourceInShop* bar = ref.Get()) bar->GetObject().SetActive(false);
    }
    switch (tab) {
        case MetaScreenTabType::Inventory:
            SetTopBarVisible<CoinsResource>(true);
            SetTopBarVisible<PrismResource>(true);
            SetTopBarVisible<CrystalsResource>(true);
            break;
        case MetaScreenTabType::Gym:
            break;
        default:
            SetTopBarVisible<CoinsResource>(true);
            SetTopBarVisible<CrystalsResource>(true);
            SetTopBarVisible<TicketSkipResource>(true);
            break;
    }
}

void ResourceBarHelper::ShowOrHideResourcesTopBars(bool active) {
    if (!active) {
        // A second hide keeps what the first one found.
        if (!_hiddenStates) {
            _hiddenStates.emplace();
            for (const engine::Ref<RestoreResourceInShop>& ref : _topBarsResources) {
                RestoreResourceInShop* bar = ref.Get();
                // A bar that no longer exists is stored as false instead of being skipped, because
                // the restore matches states to bars by index.
                _hiddenStates->push_back(bar && bar->GetObject().ActiveSelf());
            }
        }
        for (const engine::Ref<RestoreResourceInShop>& ref : _topBarsResources) {
            if (RestoreResourceInShop* bar = ref.Get()) bar->SetActive(false);
        }
        return;
    }
    // Showing without an earlier hide leaves the bars as they are.
    if (!_hiddenStates) return;
    for (std::size_t i = 0; i < _topBarsResources.size() && i < _hiddenStates->size(); ++i) {
        if (RestoreResourceInShop* bar = _topBarsResources[i].Get()) bar->SetActive((*_hiddenStates)[i]);
    }
    // Clearing the record lets the next hide take a new one.
    _hiddenStates.reset();
}

void ResourceBarHelper::ReportMissingTopBar(const std::string& resourceClass) {
    engine::Log::Error("No top bar for resource " + resourceClass);
}

// Views are filed under the resource pointer, the key FindCounter forms again from its argument. A
// view tracked twice is stored twice.
void ResourceBarHelper::Track(SingleGameResourceView& view) {
    _resourceViews[view.Resource()].emplace_back(view);
}

// Removes one entry at most, and an untracked view is ignored. The view must still report the
// resource it was tracked with, or the search runs in another list.
void ResourceBarHelper::UndoTrack(SingleGameResourceView& view) {
    std::vector<engine::Ref<SingleGameResourceView>>& views = _resourceViews[view.Resource()];
    auto found = std::find(views.begin(), views.end(), engine::Ref<SingleGameResourceView>(view));
    if (found != views.end()) views.erase(found);
}

// Returns the first tracked view that is active and not covered, or null. An unknown resource gets
// an empty list from operator[] and so ends in null too.
SingleGameResourceView* ResourceBarHelper::FindCounter(const GameResourceBase& resource) {
    std::vector<engine::Ref<SingleGameResourceView>>& views = _resourceViews[&resource];
    for (const engine::Ref<SingleGameResourceView>& ref : views) {
        SingleGameResourceView* view = ref.Get();
        if (!view || !view->GetObject().ActiveInHierarchy()) continue;
        auto* raycaster = view->GetTransform().Root().GetObject().GetComponent<engine::GraphicRaycaster>();
        if (!raycaster) continue;
        // A screen-space canvas places its objects in screen pixels.
        engine::PointerEventData point;
        const engine::Vector3 position = view->GetTransform().Position();
        point.position = {position.x, position.y};
        std::vector<engine::RaycastResult> hits;
        raycaster->Raycast(point, hits);
        // The raycast is made at the view's own position, so a view with another object as the
        // first hit there is passed over.
        if (!hits.empty() && hits.front().gameObject.Get() == &view->GetObject()) return view;
    }
    return nullptr;
}

void ResourceBarHelper::FlyResource(const GameResourceBase& res, std::int64_t count,
                                    engine::Transform& holder, engine::Vector3 startPosition) {
    // Chests have no flight, and leaving here keeps them from being logged as an error below.
    if (dynamic_cast<const ChestResourceData*>(&res)) return;
    SingleGameResourceView* counter = FindCounter(res);
    const ResourceFlySetUp* setUp = _config ? _config->TryGetValue(res) : nullptr;
    // These shared pointers hold the loaded templates while the raw prototype pointers taken from
    // them are in use.
    std::shared_ptr<engine::SceneObject> effectTemplate, attractorTemplate;
    if (setUp && _objectPool) {
        effectTemplate = setUp->FlyObject.Load(_resources);
        attractorTemplate = setUp->Attractor.Load(_resources);
    }
    const ResourceFlyObject* effectPrototype =
        effectTemplate ? effectTemplate->GetComponent<ResourceFlyObject>() : nullptr;
    const engine::ParticleAttractor* attractorPrototype =
        attractorTemplate ? attractorTemplate->GetComponent<engine::ParticleAttractor>() : nullptr;
    // One check covers every missing piece. Without a pool or a set-up no template is loaded, both
    // prototypes stay null and the call ends here, so _objectPool is known to be set further down.
    if (!counter || !setUp || !effectPrototype || !attractorPrototype) {
        engine::Log::Error("Can't fly resource " + res.Id() + ": counter " +
                           (counter ? "found" : "not found") + ", set-up " +
                           (setUp && effectPrototype && attractorPrototype ? "found" : "not found"));
        return;
    }
    ResourceFlyObject& effect = _objectPool->Get<ResourceFlyObject>(effectPrototype);
    engine::ParticleAttractor& attractor = _objectPool->Get<engine::ParticleAttractor>(attractorPrototype);
    attractor.GetTransform().SetParent(&counter->GetTransform(), false);
    // The position is set after the parenting, since changing the parent can move the object.
    attractor.GetTransform().SetPosition(counter->GetTransform().Position());
    effect.GetTransform().SetParent(&holder, false);
    // A start of (0, 0, 0) has squared length 0 and means the holder's position; (3, 4, 0) gives
    // 25 and is used as it is.
    const bool fromHolder = startPosition.x * startPosition.x + startPosition.y * startPosition.y +
                                startPosition.z * startPosition.z <
                            kZeroPosition;
    effect.GetTransform().SetPosition(fromHolder ? holder.Position() : startPosition);
    // The override is in place before the flight starts and takes the amount negated: a count of
    // 50 passes -50. The listener below notifies the counter again when the flight has finished.
    counter->OverrideCount(-count);
    effect.StartFlyTowards(attractor);
    // The flight can outlast this call, so the listener holds a Ref and checks it; a counter that
    // is gone by then gets no pulse.
    engine::Ref<SingleGameResourceView> counterRef(counter);
    // One flight, one subscription: the pooled effect is reused by later flights.
    auto listener = std::make_shared<engine::ListenerSubscription>();
    *listener = effect.OnFinished().AddListener([counterRef, listener] {
        // The subscription sits in a shared pointer because AddListener returns it only after the
        // lambda that has to dispose of it was built.
        listener->Dispose();
        SingleGameResourceView* view = counterRef.Get();
        if (!view) return;
        if (AnimateScale* pulse = view->AnimateScale()) pulse->Animate();
        view->OnGameResourceCountChanged({});
    });
}

}  // namespace game

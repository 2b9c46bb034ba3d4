/*
 * Creates windows on demand from templates, keeps at most one live window per class in _views, and
 * shows, hides and ranks them. GetOrCreate loads and copies a template, leaves the copy inactive
 * and records it; ShowBase then raises it, activates it, calls OnShow and reports it to analytics.
 * Hiding only deactivates the object, so the next request finds the same window again. Sibling
 * order decides which window is on top, both for IsLastActiveSibling and for the back action.
 * Inject must run before a window can be created.
 */
#include "game/Core/App/UI/UiWindowsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"

namespace game {

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Gives a template its own active flag back however the copy went.
struct ActiveFlagRestore {
    engine::SceneObject& object;
    bool active;
    // Runs on an exception too, so a failed copy cannot leave the template inactive.
    ~ActiveFlagRestore() { object.SetActive(active); }
};

}  // namespace

void UiWindowsManager::Inject(IResourceProvider& resourceProvider, engine::Container& objectResolver,
                              IAnalyticsProvider& analyticsProvider) {
    _resourceProvider = &resourceProvider;
    _objectResolver = &objectResolver;
    _analyticsProvider = &analyticsProvider;
}

UiWindowsManager& UiWindowsManager::InstantiateFromTemplate(IResourceProvider& resourceProvider,
                                                            std::string_view templateName,
                                                            engine::Container& objectResolver) {
    std::shared_ptr<engine::SceneObject> prototype = resourceProvider.Load<engine::SceneObject>(templateName);
    if (!prototype) {
        throw engine::NullReferenceException("There is not ui prefab, name \"" + std::string(templateName) +
                                             "\"");
    }
    engine::SceneObject& copy = engine::Instantiate(objectResolver, *prototype);
    auto* manager = copy.GetComponent<UiWindowsManager>();
    if (!manager) {
        // The copy is already in the scene, so it is removed before the throw; otherwise it would
        // stay there with no owner.
        engine::DestroyImmediate(copy);
        throw engine::InvalidOperationException("The template " + std::string(templateName) +
                                                " has no UiWindowsManager");
    }
    return *manager;
}

IUiWindow<>* UiWindowsManager::GetOrCreate(const UiWindowType& t, std::string_view resourcesName) {
    if (!t.IsWindow)
        throw engine::InvalidOperationException("Try to show not assignable from IUiwindow window " + t.Name);
    // An entry can outlive its window, for instance when the object was destroyed from elsewhere.
    // Such a dead entry is dropped and the window is made afresh below.
    if (const Entry* cached = Find(t.Id)) {
        if (cached->Alive()) return cached->window;
        Erase(t.Id);
    }
    if (!_resourceProvider || !_objectResolver)
        throw engine::InvalidOperationException("The window manager was not injected");
    const std::string name(resourcesName);
    std::shared_ptr<engine::SceneObject> prototype = _resourceProvider->Load<engine::SceneObject>(name);
    if (!prototype) throw engine::NullReferenceException("There is not ui prefab, name \"" + name + "\"");

    // The copy is made inactive, so that none of its callbacks run before it is shown.
    engine::SceneObject* copy = nullptr;
    {
        // The flag is read before the next line clears it, and comes back when this block ends.
        // The template is held by shared pointer and may have other users, so the change must not
        // outlast the copying.
        ActiveFlagRestore restore{*prototype, prototype->ActiveSelf()};
        prototype->SetActive(false);
        copy = &engine::Instantiate(*_objectResolver, *prototype, &WindowsParent(), false);
    }
    copy->SetActive(false);
    engine::Component* component = t.Find(*copy);
    if (!component) {
        engine::Log::Error("There is not component \"" + t.Name + "\" on instance of \"" + name + "\"");
        // Nothing would ever show or reuse the copy.
        engine::Destroy(*copy);
        return nullptr;
    }
    IUiWindow<>* window = t.AsWindow(*component);
    // The entry keeps the address of `t`, which must therefore outlive it; the static records from
    // UiWindowType::Of do.
    _views.push_back({&t, engine::Ref<engine::Component>(component), window});
    return window;
}

IUiWindow<>& UiWindowsManager::ShowBase(IUiWindow<>& window) {
    engine::SceneObject& object = window.gameObject();
    // Raised before it is activated, so code that runs on activation already finds the window on
    // top of its siblings.
    object.GetTransform().SetAsLastSibling();
    object.SetActive(true);
    window.OnShow();
    // Showing works without analytics; only the event is skipped.
    if (_analyticsProvider) {
        const std::string& name = window.GetAnalyticsWindowName();
        // Keyed by the address of the name, not its text. This works because
        // GetAnalyticsWindowName returns the same stored string for each window of one type.
        auto found = _openedParameters.find(&name);
        if (found == _openedParameters.end())
            found = _openedParameters.emplace(&name, AnalyticsParameters{{"WindowName", name}}).first;
        _showParameters = found->second;
        _analyticsProvider->TrackEvent("WindowOpened", _showParameters, AnalyticsNetworkType::Tenjin);
    }
    return window;
}

void UiWindowsManager::Hide(const UiWindowType& t) {
    if (const Entry* entry = Find(t.Id); entry && entry->Alive()) Hide(entry->window);
}

// A null or already inactive window is left alone, and the argument is returned either way.
IUiWindow<>* UiWindowsManager::Hide(IUiWindow<>* window) {
    if (window && window->gameObject().ActiveInHierarchy()) window->gameObject().SetActive(false);
    return window;
}

void UiWindowsManager::HideAll() {
    // Deactivating a window can run its own code, which may create or drop windows and so change
    // _views. Looping over a copy keeps the iterators valid, and Alive() is checked again for each
    // entry. The newest window goes first.
    std::vector<Entry> snapshot = _views;
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        if (entry->Alive()) Hide(entry->window);
    }
}

void UiWindowsManager::HideAllExcept(const UiWindowType& t) {
    std::vector<Entry> snapshot = _views;
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        if (entry->key->Id != t.Id && entry->Alive()) Hide(entry->window);
    }
}

bool UiWindowsManager::IsActive(const UiWindowType& type) const {
    const Entry* entry = Find(type.Id);
    return entry && entry->Alive() && entry->window->gameObject().ActiveInHierarchy();
}

bool UiWindowsManager::IsLastActiveSibling(IUiWindow<>* window) const {
    // A hidden window is never the last one, even when no other window is active.
    if (!window || !window->gameObject().ActiveInHierarchy()) return false;
    const int index = SiblingIndexOf(*window);
    for (const Entry& entry : _views) {
        if (!entry.Alive() || entry.window == window) continue;
        if (!entry.window->gameObject().ActiveInHierarchy() || entry.window->IgnoreAsSibling()) continue;
        // Indices are comparable only among children of one parent, which holds for windows left
        // under WindowsParent().
        if (SiblingIndexOf(*entry.window) > index) return false;
    }
    return true;
}

void UiWindowsManager::HandleButtonBack() {
    // Three outcomes share this number: -2 means no active window, -1 only ignored ones, and 0 or
    // more is the sibling index of the top window. With active windows at 3 and 5 and an ignored
    // one at 7, `top` ends as 5.
    int top = -2;
    for (const Entry& entry : _views) {
        if (!entry.Alive() || !entry.window->gameObject().ActiveInHierarchy()) continue;
        top = std::max(top, entry.window->IgnoreAsSibling() ? -1 : SiblingIndexOf(*entry.window));
    }
    if (top < 0) return;
    for (const Entry& entry : _views) {
        if (!entry.Alive() || !entry.window->gameObject().ActiveInHierarchy()) continue;
        if (entry.window->IgnoreAsSibling() || SiblingIndexOf(*entry.window) != top) continue;
        if (auto* handler = dynamic_cast<IBackButtonHandler*>(entry.window)) {
            handler->HandleBackButton();
        } else {
            Hide(entry.window);
        }
        // Leaving at once limits one key press to one window, and avoids going on with a loop over
        // _views that the handler may have changed.
        return;
    }
}

bool UiWindowsManager::IsCloneOf(std::string_view objectName, std::string_view name) {
    // The exact length rules out longer names: "Shop(Clone)" matches "Shop", but "ShopBig(Clone)"
    // does not.
    return objectName.size() == name.size() + kCloneSuffix.size() && objectName.starts_with(name) &&
           objectName.ends_with(kCloneSuffix);
}

// The pointer leads into _views, so it is good only until an entry is added or erased.
const UiWindowsManager::Entry* UiWindowsManager::Find(engine::TypeId key) const {
    for (const Entry& entry : _views) {
        if (entry.key->Id == key) return &entry;
    }
    return nullptr;
}

void UiWindowsManager::Erase(engine::TypeId key) {
    std::erase_if(_views, [key](const Entry& entry) { return entry.key->Id == key; });
}

// Windows go under the assigned canvas, or under the manager's own object when there is none or it
// is gone.
engine::Transform& UiWindowsManager::WindowsParent() const {
    if (engine::Canvas* target = canvas.Get()) return target->GetTransform();
    return GetTransform();
}

int UiWindowsManager::SiblingIndexOf(IUiWindow<>& window) const {
    return window.transform().GetSiblingIndex();
}

}  // namespace game

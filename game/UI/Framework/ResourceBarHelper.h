#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/UI/Framework/Idle/Meta/MetaScreenTabType.h"
#include "game/UI/Framework/Idle/TopBar/RestoreResourceInShop.h"

namespace game {

class IResourceProvider;
class ObjectPool;
class ResourceFlyConfig;
class SingleGameResourceView;
class UiWindowsManager;

// The meta screen's top bar of resource counters: which counters each navigation tab shows, hiding
// them all and bringing back what was hidden, the registry of the counters on screen, and the
// flying-resource effect from where a reward was claimed to its counter, whose count is held back
// until the effect ends. One per scene scope; on any scene but the meta scene it leaves the bars be.
class ResourceBarHelper : public engine::IStartEntry {
public:
    using Dependencies =
        engine::TypeList<ObjectPool*, ResourceFlyConfig*, UiWindowsManager&, IResourceProvider&>;
    ResourceBarHelper(ObjectPool* objectPool, ResourceFlyConfig* config, UiWindowsManager& uiWindowsManager,
                      IResourceProvider& resources);

    // Finds the top bars of the meta screen and follows its tabs.
    void Start() override;

    void OnNavigationTabChanged(MetaScreenTabType tab);
    // Hides every top bar, or brings back those the last hide found shown (nothing without one).
    void ShowOrHideResourcesTopBars(bool active);
    // Shows or hides the first top bar whose resource is a T; logs an error when there is none.
    template <class T>
    void SetTopBarVisible(bool visible) {
        for (const engine::Ref<RestoreResourceInShop>& ref : _topBarsResources) {
            RestoreResourceInShop* bar = ref.Get();
            if (bar && dynamic_cast<const T*>(bar->Resource())) {
                bar->SetActive(visible);
                return;
            }
        }
        ReportMissingTopBar(LocalizationExtensions::ShortTypeName(typeid(T)));
    }

    void Track(SingleGameResourceView& view);
    void UndoTrack(SingleGameResourceView& view);
    // The first registered counter of the resource that is active and top-most at its own position.
    SingleGameResourceView* FindCounter(const GameResourceBase& resource);

    // Flies `count` of `res` from `startPosition` (the holder's position when zero), under `holder`, to
    // its counter. Timed chests never fly; a missing counter or set-up logs an error and changes nothing.
    void FlyResource(const GameResourceBase& res, std::int64_t count, engine::Transform& holder,
                     engine::Vector3 startPosition);

    const std::vector<engine::Ref<RestoreResourceInShop>>& TopBars() const { return _topBarsResources; }

private:
    static void ReportMissingTopBar(const std::string& resourceClass);

    ObjectPool* _objectPool;
    ResourceFlyConfig* _config;
    UiWindowsManager& _uiWindowsManager;
    IResourceProvider& _resources;
    std::unordered_map<const GameResourceBase*, std::vector<engine::Ref<SingleGameResourceView>>>
        _resourceViews;
    std::vector<engine::Ref<RestoreResourceInShop>> _topBarsResources;
    // The shown state of each bar at the hide still to be undone.
    std::optional<std::vector<bool>> _hiddenStates;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Animation/AnimateScale.h"
#include "game/UI/Tooltips/ITooltipDataHolder.h"

namespace game {

class ResourceBarHelper;
class UiWindowsManager;

// One resource's counter in a top bar: always the wallet's count of its resource, refreshed on every
// wallet change, and registered with the resource bar helper while enabled so that flying resources
// find it. Its tooltip describes its resource.
class SingleGameResourceView : public engine::Component,
                               public ITooltipDataHolder,
                               public engine::Injectable<SingleGameResourceView> {
public:
    static constexpr std::string_view TypeName = "SingleGameResourceView";

    // The resource by id, as the template names it; found when the view is injected.
    std::string resId;
    const GameResourceBase* res = nullptr;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SceneObject> timerContainer;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Button> buyBtn;
    bool displayTimer = false;
    engine::Ref<game::AnimateScale> animateScale;

    void Inject(GameResourcesModule* gameResourcesModule,
                engine::ISubscriber<GameResourceCountChanged>& countChanged,
                UiWindowsManager* uiWindowsManager, ResourceBarHelper* flyToBarHelper,
                IDefinitionsProvider* definitions);

    const GameResourceBase* Resource() const { return res; }
    engine::Button* Button() const { return buyBtn.Get(); }
    engine::RectTransform* Rect() const { return GetObject().GetRectTransform(); }
    game::AnimateScale* AnimateScale() const { return animateScale.Get(); }

    void SetCount(std::int64_t value);
    // Shows the wallet's count plus `diff` (minus an amount still flying in).
    void OverrideCount(std::int64_t diff);
    void OnGameResourceCountChanged(const GameResourceCountChanged& message);

    const ITooltipDataList* GetTooltipDataList() const override { return res; }
    game::UiWindowsManager* GetUiWindowsManager() const override { return _uiWindowsManager; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("res", resId);
        v("count", count);
        v("icon", icon);
        v("timerContainer", timerContainer);
        v("timer", timer);
        v("buyBtn", buyBtn);
        v("displayTimer", displayTimer);
        v("AnimateScale", animateScale);
    }

private:
    void Subscribe();
    std::int64_t WalletCount() const;

    GameResourcesModule* _gameResourcesModule = nullptr;
    engine::ISubscriber<GameResourceCountChanged>* _countChanged = nullptr;
    game::UiWindowsManager* _uiWindowsManager = nullptr;
    ResourceBarHelper* _flyToBarHelper = nullptr;
    std::optional<engine::Subscription> _subscription;
};

}  // namespace game

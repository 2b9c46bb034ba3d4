/*
 * Declares the task row view: the widgets it draws into, the colours for completed and unfinished
 * rows, and the services and subscriptions behind them. Setup, from the base interface, binds a
 * row and draws it; InvokeClaim then acts on whichever row is bound at that moment. The view holds
 * two subscriptions with different ends: the claim listener goes in OnDestroy, the language one in
 * the destructor.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Meta/Tasks/UI/TaskElementViewBase.h"

namespace game {

class ResourceScalingModule;
struct LocalizationChanged;

// One claimable task row: title, "current/needed" progress with its bar, the reward and the claim
// button, which shows only on a completed, unclaimed row and runs the row's claim action. Every
// reference but the claim button, title, progress text and badges is optional.
class TaskElementView : public TaskElementViewBase, public engine::Injectable<TaskElementView> {
public:
    static constexpr std::string_view TypeName = "TaskElementView";

    // Stands in for the reward icon and for the resource icon when the row gives none.
    engine::SpritePtr pointsRewardSprite;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> pointsBg;
    engine::Ref<engine::Image> rewardResourceIcon;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> pointsText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> rewardResourceCountText;
    // One colour is applied to all entries; empty references are skipped.
    std::vector<engine::Ref<engine::Outline>> progressTextOutline;
    engine::Ref<engine::SceneObject> poi;
    // Despite the name, this and completedBlocker follow the claimed state: a completed but
    // unclaimed row shows neither.
    engine::Ref<engine::SceneObject> completedPoi;
    engine::Ref<engine::SceneObject> completedBlocker;
    // Shown on each unclaimed row, completed or not; the claim button joins it once the row is
    // completed.
    engine::Ref<engine::SceneObject> greyButton;
    engine::Ref<engine::SceneObject> rewardResource;
    // On an unclaimed row exactly one of _adIcon and _claimText is shown, chosen by LockedByAd; a
    // claimed row shows neither.
    engine::Ref<engine::SceneObject> _adIcon;
    engine::Ref<engine::SceneObject> _claimText;
    // The completed or unfinished set is chosen by IsCompleted alone; being claimed plays no part.
    engine::Color completedIconColor{1, 1, 1, 1};
    engine::Color completedProgressColor{0.35f, 0.8f, 0.3f, 1};
    engine::Color completedOutlineColor{0.1f, 0.35f, 0.1f, 1};
    engine::Color unfinishedIconColor{1, 1, 1, 1};
    engine::Color unfinishedProgressColor{0.95f, 0.7f, 0.2f, 1};
    engine::Color unfinishedOutlineColor{0.4f, 0.25f, 0.05f, 1};

    // Without a scaling module the resource count is shown as it stands.
    ~TaskElementView() override;
    void Inject(ILocalizationManager& localizationManager, ResourceScalingModule* resourceScalingModule);
    void OnDestroy() override;

    void Setup(std::shared_ptr<IProgressableData> data) override;
    // Runs the bound row's claim action.
    void InvokeClaim();
    void OnLanguageChanged() override;

    // Lists the widget references, the fallback sprite and the colours by name; the injected
    // services and the subscriptions are left out.
    template <class V>
    void Visit(V& v) {
        v("pointsRewardSprite", pointsRewardSprite);
        v("claimButton", claimButton);
        v("icon", icon);
        v("pointsBg", pointsBg);
        v("rewardResourceIcon", rewardResourceIcon);
        v("progressImg", progressImg);
        v("title", title);
        v("pointsText", pointsText);
        v("progressText", progressText);
        v("rewardResourceCountText", rewardResourceCountText);
        v("progressTextOutline", progressTextOutline);
        v("poi", poi);
        v("completedPoi", completedPoi);
        v("completedBlocker", completedBlocker);
        v("greyButton", greyButton);
        v("rewardResource", rewardResource);
        v("_adIcon", _adIcon);
        v("_claimText", _claimText);
        v("completedIconColor", completedIconColor);
        v("completedProgressColor", completedProgressColor);
        v("completedOutlineColor", completedOutlineColor);
        v("unfinishedIconColor", unfinishedIconColor);
        v("unfinishedProgressColor", unfinishedProgressColor);
        v("unfinishedOutlineColor", unfinishedOutlineColor);
    }

private:
    void HandleLanguageChanged(const LocalizationChanged& message);
    void SetTitle();

    // Null until Inject, and SetTitle does nothing while it is.
    ILocalizationManager* _localizationManager = nullptr;
    ResourceScalingModule* _resourceScalingModule = nullptr;
    // Empty until Inject, so the destructor checks it before disposing.
    std::optional<ILocalizationManager::Subscription> _languageSubscription;
    engine::ListenerSubscription _claimListener;
};

}  // namespace game

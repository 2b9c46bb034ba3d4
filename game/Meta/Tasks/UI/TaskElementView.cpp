/*
 * Fills a task row's widgets from its bound data and passes taps on to that data. Setup binds the
 * row, reads its state, sets the widgets from it and finally invokes OnSeen; the view does not
 * watch the row, so a new state needs another Setup to show. A language change redoes only the
 * title. Inject has to come before Setup for the title to be set, since SetTitle returns early
 * without a localization manager.
 */
#include "game/Meta/Tasks/UI/TaskElementView.h"

#include <cstdint>
#include <string>

#include "game/Core/App/Events/MessageHandler.h"
#include "game/Core/App/Localization/LocalizationChanged.h"
#include "game/Meta/Tasks/IProgressableData.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void TaskElementView::Inject(ILocalizationManager& localizationManager,
                             ResourceScalingModule* resourceScalingModule) {
    _localizationManager = &localizationManager;
    _resourceScalingModule = resourceScalingModule;
    // A second Inject would otherwise leave the earlier handler subscribed, since emplace only
    // replaces the stored value.
    if (_languageSubscription) _languageSubscription->Dispose();
    _languageSubscription.emplace(_localizationManager->SubscribeChanges(
        MessageHandler<LocalizationChanged>::Bind<&TaskElementView::HandleLanguageChanged>(*this)));
}

TaskElementView::~TaskElementView() {
    // The channel's subscriptions are plain values: the handler goes only when disposed.
    if (_languageSubscription) _languageSubscription->Dispose();
}

void TaskElementView::OnDestroy() {
    _claimListener.Dispose();
}

void TaskElementView::Setup(std::shared_ptr<IProgressableData> data) {
    SetData(std::move(data));
    IProgressableData* row = Data().get();
    GetObject().SetActive(true);
    // Null data unbinds the row but leaves the object active with its widgets as they were.
    if (!row) return;
    const auto [current, needed] = row->Progress();
    const bool completed = row->IsCompleted();
    const bool claimed = row->IsClaimed();
    const bool lockedByAd = row->LockedByAd();

    if (progressText) progressText->SetText(std::to_string(current) + "/" + std::to_string(needed));
    SetTitle();

    if (icon) icon->SetSprite(row->RewardIcon() ? row->RewardIcon() : pointsRewardSprite);
    Show(rewardResource, row->RewardResourceIcon() != nullptr);
    if (rewardResourceIcon)
        rewardResourceIcon->SetSprite(row->RewardResourceIcon() ? row->RewardResourceIcon()
                                                                : pointsRewardSprite);
    if (pointsText) pointsText->SetText(FormatExtensions::Prettify(row->RewardCount()));
    // 3 of 4 fills 0.75; a row that needs 0 shows a full bar instead of dividing by zero.
    if (progressImg)
        progressImg->SetFillAmount(needed != 0 ? static_cast<float>(current) / static_cast<float>(needed)
                                               : 1.0f);

    if (engine::Button* button = claimButton.Get()) {
        button->SetInteractable(!claimed);
        button->SetEnabled(completed);
        // Exactly one handler, whoever set the button up before.
        button->OnClick().RemoveAllListeners();
        _claimListener = button->OnClick().AddListener([this] { InvokeClaim(); });
        button->GetObject().SetActive(completed && !claimed);
    }

    // An ad-locked row keeps its badge only until it is seen, while other claimable rows keep it
    // until claimed: completed, unclaimed, ad-locked and seen gives no badge.
    Show(poi, completed && !claimed && (!lockedByAd || !row->IsSeen()));
    Show(completedPoi, claimed);
    Show(completedBlocker, claimed);
    Show(greyButton, !claimed);
    Show(_adIcon, lockedByAd && !claimed);
    Show(_claimText, !lockedByAd && !claimed);

    if (pointsBg) pointsBg->SetColor(completed ? completedIconColor : unfinishedIconColor);
    if (progressImg) progressImg->SetColor(completed ? completedProgressColor : unfinishedProgressColor);
    for (const engine::Ref<engine::Outline>& outline : progressTextOutline) {
        if (outline) outline->SetEffectColor(completed ? completedOutlineColor : unfinishedOutlineColor);
    }

    if (rewardResourceCountText) {
        // A local copy, so scaling changes the number shown and not the row's own count.
        std::int64_t count = row->ResourceCount();
        if (_resourceScalingModule && row->Resource())
            _resourceScalingModule->ApplyScaling(row->Resource(), count, true);
        rewardResourceCountText->SetText(FormatExtensions::Prettify(count));
    }
    // Comes last, so IsSeen above is read before this showing is reported.
    row->OnSeen().Invoke();
}

void TaskElementView::InvokeClaim() {
    // Held: the claim may rebind this view to a new row.
    const std::shared_ptr<IProgressableData> data = Data();
    if (data) data->OnClaim().Invoke();
}

void TaskElementView::OnLanguageChanged() {
    SetTitle();
}

void TaskElementView::HandleLanguageChanged(const LocalizationChanged&) {
    OnLanguageChanged();
}

void TaskElementView::SetTitle() {
    const IProgressableData* row = Data().get();
    if (!title || !row || !_localizationManager) return;
    const ILocalizableItem* item = row->Localizable();
    // A row without a localizable item gets an empty title, so a reused view does not keep the
    // previous row's text.
    title->SetText(item ? _localizationManager->Localize(*item).first : std::string());
}

}  // namespace game

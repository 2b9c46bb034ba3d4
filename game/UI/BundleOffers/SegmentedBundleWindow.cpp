/*
 * Shows a segmented offer and walks it from purchase through its claims. Setup binds the offer and
 * builds the segment views, and UpdateState then derives every segment's look and the visible
 * button from the module's claim record. A purchase or a successful claim runs UpdateState again,
 * so the window keeps no claim progress of its own. While the next segment is not yet claimable,
 * Update rewrites the countdown each frame.
 */
#include "game/UI/BundleOffers/SegmentedBundleWindow.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/TransformUtils.h"

namespace game {
namespace {

// Keeps the reward order but drops rewards whose resource does not resolve, so three rewards with
// one unresolved give two items.
std::vector<ResourceData> ItemsOf(const BundleSegment& segment) {
    std::vector<ResourceData> items;
    for (const RewardWrapper& reward : segment.Rewards)
        if (const GameResourceBase* resource = reward.Resource.TryGet())
            items.emplace_back(resource, reward.Count);
    return items;
}

// Clears the shared purchase flag when the claim ends, however it ends.
class InProcessScope {
public:
    // The destructor clears the flag instead of restoring an earlier value, so a scope may only be
    // opened while the flag is down; ClaimSegment checks that first.
    InProcessScope() { ByRealShopElement::InProcess = true; }
    ~InProcessScope() { ByRealShopElement::InProcess = false; }
    InProcessScope(const InProcessScope&) = delete;
    InProcessScope& operator=(const InProcessScope&) = delete;
};

}  // namespace

void SegmentedBundleWindow::Start() {
    Base::Start();
    if (engine::Button* collect = _collectBtn.Get())
        collect->OnClick().AddListener([this] { ClaimSegment(); }).AddTo(DestroyCancellationToken());
}

void SegmentedBundleWindow::OnLanguageChanged(const LocalizationChanged&) {
    _timeFormat = "{0}";
    if (engine::Text* title = _title.Get(); title && _data && LocalizationManager)
        title->SetText(LocalizationManager->Localize(_data->TitleLocalizationKey()));
}

void SegmentedBundleWindow::Setup(const ByRealShopData& shopData) {
    // Only the pointer is kept, so the offer must outlive its use here. On a wrong type it is
    // already null when the exception leaves, and the other methods then return early.
    _data = dynamic_cast<const SegmentedBundleOffer*>(&shopData);
    if (!_data)
        throw engine::ArgumentException("Data passed (" + shopData.Id() + ") is not a SegmentedBundleOffer");
    OnLanguageChanged(LocalizationChanged{});
    if (engine::Text* price = priceText.Get()) price->SetText(CurrentPrice());
    if (engine::Text* profit = _profit.Get())
        profit->SetText(FormatExtensions::Prettify(_data->Profit()) + "%");
    std::int32_t index = 0;
    // Nothing in this loop advances the index itself; it is handed to the helper, which has to
    // move it on for each view taken.
    if (engine::Transform* container = _segmentsContainer.Get(); container && _segmentPrefab.Get())
        for (const BundleSegment& segment : _data->BundleSegments) {
            BundleSegmentView& view = TransformUtils::GetOrCreateViewInChildren(
                *container, *_segmentPrefab.Get(), _segments, index, nullptr);
            view.GetObject().SetActive(true);
            view.Setup(index, BundleSegmentState::Default, ItemsOf(segment));
        }
    // Views left from a longer offer are hidden, not destroyed, so they can be reused: with three
    // segments and five views, views 3 and 4 go dark.
    for (std::size_t i = static_cast<std::size_t>(index); i < _segments.size(); ++i)
        if (BundleSegmentView* view = _segments[i].Get()) view->GetObject().SetActive(false);
    UpdateState();
}

void SegmentedBundleWindow::UpdateState() {
    if (!_data || !_bundleOffersModule) return;
    const SegmentedBundleClaimData* claim = nullptr;
    const bool bought = _bundleOffersModule->IsSegmentedBundleBought(*_data, claim);
    if (engine::Text* timer = _timerText.Get()) timer->GetObject().SetActive(!bought && _data->HasTime());
    const bool canClaimNext = _bundleOffersModule->CanClaimBundleSegment(*_data);
    // With two segments claimed out of five and the next one claimable, views 0 and 1 are
    // Collected, 2 is Available, and 3 and 4 stay Default. The claim pointer is read only when
    // bought is true, because only then is it expected to be filled.
    for (std::size_t i = 0; i < _segments.size() && i < _data->BundleSegments.size(); ++i) {
        BundleSegmentView* view = _segments[i].Get();
        if (!view) continue;
        const auto n = static_cast<std::int32_t>(i);
        BundleSegmentState state = BundleSegmentState::Default;
        if (bought && n < claim->SegmentsClaimed)
            state = BundleSegmentState::Collected;
        else if (bought && n == claim->SegmentsClaimed && canClaimNext)
            state = BundleSegmentState::Available;
        view->ChangeState(state);
    }
    SetupButton(bought, canClaimNext);
}

// Exactly one of the three buttons is active for any pair of arguments: buy before the purchase,
// then either collect or countdown.
void SegmentedBundleWindow::SetupButton(bool bought, bool canClaimNext) {
    if (engine::Button* buy = purchaseBtn.Get()) buy->GetObject().SetActive(!bought);
    if (engine::Button* countdown = _countdownBtn.Get())
        countdown->GetObject().SetActive(bought && !canClaimNext);
    if (engine::Button* collect = _collectBtn.Get()) collect->GetObject().SetActive(bought && canClaimNext);
    _countingDown = bought && !canClaimNext;
}

void SegmentedBundleWindow::Update() {
    Base::Update();
    engine::Text* text = _countdownText.Get();
    if (!_countingDown || !text || !_data || !_bundleOffersModule || !TimeProvider) return;
    const SegmentedBundleClaimData* claim = nullptr;
    if (!_bundleOffersModule->IsSegmentedBundleBought(*_data, claim)) return;
    // A claim at 10:00 with 24 hours between segments leaves one hour at 09:00 the next day. The
    // clamp shows zero instead of a negative time once the wait is over.
    const engine::TimeSpan left =
        claim->LastClaimTime + _data->TimeBetweenSegments.ToTimeSpan() - TimeProvider->GetTime();
    text->SetText(FormatExtensions::Prettify(std::max(left, engine::TimeSpan()), true));
}

void SegmentedBundleWindow::ClaimSegment() {
    // The shared flag also turns away a claim while another purchase or claim is running.
    if (!_data || !_bundleOffersModule || ByRealShopElement::InProcess) return;
    std::vector<AppliedRewardData> rewards;
    {
        // The inner block ends before the rewards are displayed, so the flag is already down when
        // the reward window is requested.
        InProcessScope claiming;
        rewards = _bundleOffersModule->ProcessMultiStepBundleOffer(*_data);
    }
    if (rewards.empty()) return;
    UpdateState();
    if (_rewardWindowHelper)
        _rewardWindowHelper->DisplayRewards(std::move(rewards), Params.Token, false, true).Forget();
}

void SegmentedBundleWindow::OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
    SendPurchasedEvent();
    if (_rewardWindowHelper && !rewards.empty())
        _rewardWindowHelper->DisplayRewards(std::move(rewards), Params.Token, false, true).Forget();
    UpdateState();
}

void SegmentedBundleWindow::OnDestroy() {
    _countingDown = false;
    Base::OnDestroy();
}

}  // namespace game

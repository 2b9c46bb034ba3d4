/*
 * Shows a finished season's result and grants its prize when the button is clicked. Awake wires
 * the button, SetParameters stores the result and resets the claim, and ShowRewards fills the
 * prize cells from it. Claim then applies the rewards, marks them claimed on the module and hides
 * the window. The same window can be shown again, so whatever an earlier result left behind has to
 * be reset first.
 */
#include "game/Meta/ServerLeaderboards/UI/LeaderboardRewardsWindow.h"

#include <string>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

namespace {

void ShowRewardPart(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(visible);
}

// Looks at direct children only and returns the first with that name, or null when there is none.
engine::SceneObject* Child(engine::SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i).Name() == name) return &parent.GetChild(i);
    return nullptr;
}

}  // namespace

void LeaderboardRewardsWindow::Inject(RewardsApplier* rewardsApplier) {
    _rewardsApplier = rewardsApplier;
}

void LeaderboardRewardsWindow::Awake() {
    // The template stays hidden; ShowRewards switches on the copies made from it.
    if (engine::SceneObject* proto = _rewardProto.Get()) proto->SetActive(false);
    if (engine::Button* claim = _claimRewardBtn.Get())
        claim->OnClick().AddListener([this] { Claim(); }).AddTo(DestroyCancellationToken());
}

void LeaderboardRewardsWindow::SetParameters(ShowData data) {
    _module = data.LeaderboardModule;
    _placeData = std::move(data.PlaceData);
    // A new result can be claimed even if the window's last one already was.
    _claimed = false;
    if (engine::Text* rank = _rankText.Get()) rank->SetText(std::to_string(_placeData->MemberData.Place()));
    if (engine::Text* score = _scoreText.Get())
        score->SetText(FormatExtensions::Prettify(_placeData->MemberData.Score()));
    ShowRewards();
}

void LeaderboardRewardsWindow::ShowRewards() {
    // A place without a prize and a prize with an empty reward list are treated alike.
    const bool hasPrize = _placeData && _placeData->Place && !_placeData->Place->Rewards().empty();
    ShowRewardPart(_noRewardsText, !hasPrize);
    ShowRewardPart(_rewardButtonText, hasPrize);
    ShowRewardPart(_noRewardButtonText, !hasPrize);
    // Done before the early return and the refill: if the last result used 4 cells and this one
    // needs 2, the third and fourth must not stay visible.
    for (engine::SceneObject* view : _rewardViews) view->SetActive(false);
    engine::SceneObject* proto = _rewardProto.Get();
    engine::SceneObject* container = _rewardsContainer.Get();
    if (!hasPrize || !proto || !container) return;
    const std::vector<RewardWrapper>& rewards = _placeData->Place->Rewards();
    // The cells are made once and reused by later showings.
    while (_rewardViews.size() < rewards.size())
        _rewardViews.push_back(&engine::Instantiate(*proto, &container->GetTransform()));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        engine::SceneObject& view = *_rewardViews[i];
        view.SetActive(true);
        const GameResourceBase* resource = rewards[i].Resource.TryGet();
        if (engine::SceneObject* icon = Child(view, "Icon"))
            if (auto* image = icon->GetComponent<engine::Image>(); image && resource)
                image->SetSprite(resource->Icon());
        if (engine::SceneObject* count = Child(view, "Count"))
            if (auto* text = count->GetComponent<engine::Text>())
                text->SetText("x" + FormatExtensions::Prettify(rewards[i].Count));
    }
}

void LeaderboardRewardsWindow::Claim() {
    if (_claimed || !_module || !_placeData) return;
    // Set before the grant, so a second click, or a call made while the rewards are being applied,
    // stops at the check above.
    _claimed = true;
    // A result without a prize skips the grant but is still marked as claimed below.
    if (_placeData->Place && _rewardsApplier)
        _rewardsApplier->ApplyRewards(_placeData->Place->Rewards(), RewardsSource);
    // The board keeps the claimed group before it tells the server: a failed report grants nothing twice.
    _module->MarkRewardsClaimed();
    GetObject().SetActive(false);
}

}  // namespace game

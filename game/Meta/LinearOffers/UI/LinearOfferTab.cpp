/*
 * Runs the belt of boxes for one offer, keeping _elements and _items in step so that index 0 is
 * the box that can be claimed. Setup lays out the belt and builds one box per frame. The first box
 * is watched, and its claim leads to ProcessClaim, which waits for the reward windows, plays the
 * move, shifts both lists and watches the next box. At most one claim watch is live, held by
 * _claimSubCts.
 */
#include "game/Meta/LinearOffers/UI/LinearOfferTab.h"

#include <exception>
#include <utility>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Shop/BaseShopData.h"
#include "game/Meta/LinearOffers/LinearOffersModule.h"
#include "game/UI/Framework/Idle/PopUps/InfoPopup.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void LinearOfferTab::Start() {
    if (engine::Button* info = _infoButton.Get())
        info->OnClick().AddListener([this] { ShowInfo(); }).AddTo(DestroyCancellationToken());
    if (LinearOfferElement* proto = _elementProto.Get()) proto->GetObject().SetActive(false);
}

void LinearOfferTab::Setup(std::string offerId, std::vector<const BaseShopData*> items) {
    _id = std::move(offerId);
    _items = std::move(items);
    if (engine::Text* title = _title.Get())
        title->SetText(_localizationManager ? _localizationManager->Localize(_id) : _id);
    Setup();
}

// Rebuilds from the items still held, so those already claimed do not come back.
void LinearOfferTab::Setup() {
    // The belt comes first, as box positions are read from the segments it creates.
    if (ConveyorView* conveyor = _conveyorView.Get())
        conveyor->Setup(static_cast<std::int32_t>(_items.size()));
    for (const auto& element : _elements)
        if (LinearOfferElement* box = element.Get()) box->GetObject().SetActive(false);
    if (engine::SceneObject* blocker = _blocker.Get()) blocker->SetActive(false);
    _claiming = false;
    // If Setup runs again while build 1 is waiting for a frame, _generation becomes 2 and build 1
    // stops at its next check.
    SetupElements(++_generation).Forget();
}

engine::Task<void> LinearOfferTab::SetupElements(std::uint64_t generation) {
    CancelClaimSubscription();
    _ready = false;
    LinearOfferElement* proto = _elementProto.Get();
    engine::Transform* parent = proto ? proto->GetTransform().Parent() : nullptr;
    if (!proto || !parent) co_return;
    const engine::CancellationToken token = DestroyCancellationToken();
    std::int32_t index = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        LinearOfferElement& box =
            TransformUtils::GetOrCreateViewInChildren(*parent, *proto, _elements, index, _resolver);
        box.Setup(*_items[i], i == 0 ? LinearOfferElementState::Active : LinearOfferElementState::Unclaimed);
        if (ConveyorView* conveyor = _conveyorView.Get())
            box.GetTransform().SetPosition(conveyor->GetBoxPosition(static_cast<std::int32_t>(i)));
        box.GetObject().SetActive(true);
        if (i == 0) Subscribe(box);
        co_await engine::NextFrame(token);
        if (generation != _generation) co_return;
    }
    _ready = true;
}

void LinearOfferTab::Subscribe(LinearOfferElement& box) {
    CancelClaimSubscription();
    _claimSubCts.emplace();
    WatchClaim(engine::Ref<LinearOfferElement>(&box), _claimSubCts->Token()).Forget();
}

engine::Task<void> LinearOfferTab::WatchClaim(engine::Ref<LinearOfferElement> box,
                                              engine::CancellationToken token) {
    LinearOfferElement* watched = box.Get();
    if (!watched) co_return;
    std::optional<LinearOfferClaimSource::RewardsShown> shown;
    try {
        shown = co_await watched->ClaimTrigger(token);
    } catch (const engine::OperationCanceledException&) {
        // Ended by a rebuild, a new subscription or destruction, so there is no claim to process.
        co_return;
    }
    co_await ProcessClaim(*shown);
}

void LinearOfferTab::CancelClaimSubscription() {
    if (_claimSubCts) _claimSubCts->Cancel();
    _claimSubCts.reset();
}

engine::Task<void> LinearOfferTab::ProcessClaim(LinearOfferClaimSource::RewardsShown showRewards) {
    CancelClaimSubscription();
    _claiming = true;
    // The module is told before the wait, so this happens even if the tab is destroyed while the
    // reward windows are open.
    if (_linearOffersModule) _linearOffersModule->MoveToNextItem(_id);
    const engine::CancellationToken token = DestroyCancellationToken();
    try {
        co_await showRewards.Task(token);
    } catch (const engine::OperationCanceledException&) {
        // Only the tab's own end stops the flow; windows cancelled for another reason still let
        // the belt advance, as does a failure caught below.
        if (token.IsCancellationRequested()) co_return;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The rewards of linear offer ") + _id +
                             " were not shown: " + error.what());
    }
    co_await AnimateClaim();
    // AnimateClaim swallows cancellation, so the token is checked again before the lists are
    // touched.
    if (token.IsCancellationRequested() || _elements.empty() || _items.empty()) co_return;
    engine::Ref<LinearOfferElement> claimed = _elements.front();
    if (LinearOfferElement* box = claimed.Get()) box->GetObject().SetActive(false);
    _elements.erase(_elements.begin());
    // The claimed box goes to the back for reuse while its item is dropped, so 5 boxes may stand
    // for 4 items.
    _elements.push_back(claimed);
    _items.erase(_items.begin());
    _claiming = false;
    if (_items.empty()) co_return;
    if (LinearOfferElement* next = _elements.front().Get()) {
        next->SetState(LinearOfferElementState::Active, true);
        Subscribe(*next);
    }
}

engine::Task<void> LinearOfferTab::AnimateClaim() {
    ConveyorView* conveyor = _conveyorView.Get();
    if (!conveyor || _elements.empty()) co_return;
    if (engine::SceneObject* blocker = _blocker.Get()) blocker->SetActive(true);
    conveyor->EnableAnimation();
    engine::Sequence moves = engine::Sequence::Create(this);
    // Boxes can outnumber items after a claim, and the hidden ones at the back must not move: 5
    // boxes and 4 items animate 4.
    const std::size_t shown = std::min(_elements.size(), _items.size());
    for (std::size_t k = 0; k < shown; ++k) {
        LinearOfferElement* box = _elements[k].Get();
        if (!box) continue;
        // Each box takes the place of the one before it: box 0 leaves by the exit, box 2 goes to
        // position 1. This matches the indexes after ProcessClaim shifts the lists.
        const engine::Vector3 target =
            k == 0 ? conveyor->ExitPoint() : conveyor->GetBoxPosition(static_cast<std::int32_t>(k) - 1);
        engine::Tween move =
            engine::TweenMove(box->GetTransform(), target, MoveTime).SetEase(engine::Ease::InOutQuad);
        if (k == 0) {
            moves.Append(move);
        } else {
            moves.Join(move);
        }
    }
    engine::Ref<ConveyorView> belt(conveyor);
    // Runs beside the moves, so the strips stop BeltTime after the start whatever MoveTime is. The
    // callback asks the Ref again because the belt may be gone by then.
    engine::Sequence stop = engine::Sequence::Create(this);
    stop.AppendInterval(BeltTime).AppendCallback([belt] {
        if (ConveyorView* view = belt.Get()) view->DisableAnimation();
    });
    moves.Join(stop);
    try {
        co_await engine::Tween(moves).AsTask(DestroyCancellationToken());
    } catch (const engine::OperationCanceledException&) {
    }
    if (engine::SceneObject* blocker = _blocker.Get()) blocker->SetActive(false);
}

void LinearOfferTab::ShowInfo() {
    if (!_ui) return;
    InfoPopup& popup = _ui->Show<InfoPopup>(InfoPopupShowData(_infoTextKey), true);
    popup.GetTransform().SetParent(&GetTransform(), true);
    // Kept so that OnDisable can hide the popup together with the tab.
    _infoWindow = engine::Ref<InfoPopup>(&popup);
}

void LinearOfferTab::OnDisable() {
    if (InfoPopup* popup = _infoWindow.Get()) popup->GetObject().SetActive(false);
}

void LinearOfferTab::OnDestroy() {
    CancelClaimSubscription();
}

}  // namespace game

/*
 * Runs the resource offer window from its opening to the reward. The first press of the action
 * button plays an ad; a completed ad marks the reward as pending and turns the button into a
 * collect button, whose next press closes the window. On a doubling offer a second panel appears
 * in between, and its button plays another ad that doubles the amount. Grant finally passes the
 * offer and the doubled flag to the grants service.
 */
#include "game/UI/Battle/HUD/QuickAds/QuickAdsModalWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/QuickAds/IQuickAdGrants.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

void ShowIf(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

// Gives null for null data, for a variant of another kind and for a resource reference that does
// not resolve. Callers then show no sprite and use an empty id.
const GameResourceBase* ResourceOf(const QuickAdData* data) {
    const auto* variant = data ? dynamic_cast<const QuickAdResourceVariant*>(data->Variant) : nullptr;
    return variant ? variant->Resource.TryGet() : nullptr;
}

}  // namespace

void QuickAdsModalWindow::Awake() {
    QuickAdModalWindowBase::Awake();
    if (engine::Button* button = _multipleWatchButton.Get())
        button->OnClick().AddListener([this] { Double().Forget(); }).AddTo(DestroyCancellationToken());
}

// Data is stored first because ResourceOf and ShowAmount below work from Data(). Both flags are
// reset so that a window shown again does not carry over the last offer's reward.
void QuickAdsModalWindow::SetParameters(ShowData parameters) {
    SetData(std::move(parameters.Data));
    _grantResourceOnClose = false;
    _isRewardDoubled = false;
    const GameResourceBase* resource = ResourceOf(Data().get());
    if (engine::Image* icon = _resourceIcon.Get()) icon->SetSprite(resource ? resource->Icon() : nullptr);
    ShowAmount(Data() ? Data()->Value : 0.0f, _defaultTextColor);
}

// The cast drops the fraction, so 12.9 shows as x12.
void QuickAdsModalWindow::ShowAmount(float amount, const engine::Color& color) {
    if (engine::Text* text = _resCount.Get()) {
        text->SetText(StringFormat::Format("x{0}", {FormatArg(static_cast<std::int32_t>(amount))}));
        text->SetColor(color);
    }
}

void QuickAdsModalWindow::OnShow() {
    Opened();
    ShowIf(_watchAdText, true);
    ShowIf(_collectText, false);
    ShowIf(_firstState, true);
    ShowIf(_multipleState, false);
    AnimateIn();
    Track("opened");
}

void QuickAdsModalWindow::OnAction() {
    Action().Forget();
}

std::string QuickAdsModalWindow::ResourceId() const {
    const GameResourceBase* resource = ResourceOf(Data().get());
    return resource ? resource->Id() : std::string();
}

// The button's state decides what a press means: EnabledAd plays the ad, and another state, or no
// button, closes the window.
engine::Task<void> QuickAdsModalWindow::Action() {
    ButtonWithStates* action = _actionButton.Get();
    if (!action || action->CurrentState() != ButtonWithStates::ButtonState::EnabledAd) {
        Close();
        co_return;
    }
    Track("started");
    // The window may be destroyed while the ad plays. This reference is checked after the wait,
    // before a member is touched again.
    const engine::Ref<engine::Component> self(this);
    const bool watched = _advertisementManager &&
                         co_await _advertisementManager->ShowAD(std::string(Placement) + ResourceId(), false);
    if (!watched || !self.IsAlive()) co_return;
    _grantResourceOnClose = true;
    ShowIf(_watchAdText, false);
    ShowIf(_collectText, true);
    if (ButtonWithStates* live = _actionButton.Get())
        live->ChangeState(ButtonWithStates::ButtonState::Enabled);
    // IsDoubled on the data says that doubling is on offer; _isRewardDoubled says that the player
    // has earned it. The two panels swap, so one of them shows at a time.
    const bool doubling = Data() && Data()->IsDoubled;
    ShowIf(_multipleState, doubling);
    ShowIf(_firstState, !doubling);
}

// An ad that is not completed leaves the single reward pending and the doubling panel open, so the
// player can try again.
engine::Task<void> QuickAdsModalWindow::Double() {
    if (_isRewardDoubled) {
        Close();
        co_return;
    }
    const engine::Ref<engine::Component> self(this);
    const bool watched = _advertisementManager && co_await _advertisementManager->ShowAD(
                                                      std::string(DoublePlacement) + ResourceId(), false);
    if (!watched || !self.IsAlive()) co_return;
    // Back to the first panel, where the action button is already in its Enabled state, so its
    // next press closes the window.
    ShowIf(_firstState, true);
    ShowIf(_multipleState, false);
    _isRewardDoubled = true;
    // Computed from the data's value and not from the label: an offer of 12 now shows x24.
    ShowAmount(Data() ? 2 * Data()->Value : 0.0f, _doubledTextColor);
}

void QuickAdsModalWindow::Grant() {
    // The data still holds the single amount; the flag alone tells the service about the doubling.
    if (_quickAdsService) _quickAdsService->GrantResources(Data(), _isRewardDoubled);
}

}  // namespace game

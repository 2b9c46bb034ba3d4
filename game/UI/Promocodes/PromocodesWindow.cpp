/*
 * Takes a promo code from the input field to its rewards. Typing is cleaned to letters and digits
 * and decides whether the activate button works. A tap starts ActivateCall, which shows a blocker
 * window and lets it run ActivateAsync; the server's answer comes back through _promocodeResponse
 * rather than through the returned state. ActivateCall then either shows an error pop-up or
 * applies the rewards. The window can be destroyed during either wait, so both coroutines check a
 * Ref to it before touching members again.
 */
#include "game/UI/Promocodes/PromocodesWindow.h"

#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Services/Server/ServerManager.h"
#include "game/Services/Server/ServerRewardsHelper.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Server/ServerRequestBlockerWindow.h"

namespace game {

void PromocodesWindow::Inject(ServerManager& serverManager, AnalyticsUIExtensions& analytics,
                              RewardsApplier& rewardsApplier, UiWindowsManager& uiWindowsManager,
                              RewardWindowHelper& rewardWindowHelper,
                              ServerRewardsHelper& serverRewardsHelper) {
    // Only addresses are kept, so the services must outlive the window.
    _serverManager = &serverManager;
    _analytics = &analytics;
    _rewardsApplier = &rewardsApplier;
    _uiWindowsManager = &uiWindowsManager;
    _rewardWindowHelper = &rewardWindowHelper;
    _serverRewardsHelper = &serverRewardsHelper;
}

void PromocodesWindow::Awake() {
    for (engine::Ref<engine::Button>& each : closeButtons)
        if (engine::Button* button = each.Get())
            button->OnClick()
                .AddListener([this] { engine::Destroy(GetObject()); })
                .AddTo(DestroyCancellationToken());
    if (engine::Button* button = activateBtn.Get())
        button->OnClick().AddListener([this] { ActivateCall().Forget(); }).AddTo(DestroyCancellationToken());
    if (engine::InputField* input = inputField.Get())
        input->OnValueChanged()
            .AddListener([this](const std::string& value) { OnInputValueChanged(value); })
            .AddTo(DestroyCancellationToken());
}

void PromocodesWindow::OnShow() {
    if (_analytics) _analytics->TrackWindowOpened("PromocodesWindow");
    // Off first, so the button stays off when there is no input field; otherwise the text already
    // in the field decides.
    SetActivateInteractable(false);
    if (engine::InputField* input = inputField.Get()) OnInputValueChanged(input->GetText());
}

void PromocodesWindow::SetActivateInteractable(bool on) {
    if (engine::Button* button = activateBtn.Get()) button->SetInteractable(on);
}

std::string PromocodesWindow::CleanInput(std::string_view text) const {
    std::string cleaned;
    // A zero or negative limit becomes 0, which empties every input and so keeps the button off.
    const std::size_t limit = maxPromoCodeSize > 0 ? static_cast<std::size_t>(maxPromoCodeSize) : 0;
    cleaned.reserve(text.size() < limit ? text.size() : limit);
    for (char c : text) {
        // The limit counts kept characters, not typed ones: with a limit of 4, "ab-12c" becomes
        // "ab12".
        if (cleaned.size() >= limit) break;
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (keep) cleaned += c;
    }
    return cleaned;
}

void PromocodesWindow::OnInputValueChanged(std::string_view value) {
    const std::string cleaned = CleanInput(value);
    // The field is written only when cleaning changed something, and without notifying, so this
    // handler doesn't call itself again.
    if (engine::InputField* input = inputField.Get(); input && input->GetText() != cleaned)
        input->SetTextWithoutNotify(cleaned);
    SetActivateInteractable(!cleaned.empty());
    if (engine::SceneObject* placeholder = placeholderIcon.Get()) placeholder->SetActive(cleaned.empty());
}

const std::string& PromocodesWindow::GetErrorLocalizationKey(PromocodeResponseCode code) const {
    // The method returns a reference, so the empty key for success needs storage that outlives the
    // call.
    static const std::string none;
    switch (code) {
        case PromocodeResponseCode::Success:
            return none;
        case PromocodeResponseCode::NotExist:
            return errorNotExistKey;
        case PromocodeResponseCode::InvalidDate:
            return errorExpiredKey;
        case PromocodeResponseCode::AlwaysActivated:
            return errorUsedKey;
        case PromocodeResponseCode::Unknown:
            return errorUnknownKey;
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum;
    // ActivateCall catches it.
    throw engine::ArgumentOutOfRangeException("code");
}

engine::Task<ServerRequestState> PromocodesWindow::ActivateAsync() {
    if (!_serverManager) co_return ServerRequestState::Error;
    engine::Ref<PromocodesWindow> self(this);
    const engine::CancellationToken token = DestroyCancellationToken();
    // The field is read on each attempt, so a retry sends the text it holds then.
    std::string code = inputField.Get() ? inputField.Get()->GetText() : std::string();
    std::optional<PromocodeResponse> answer =
        co_await _serverManager->ActivatePromocode(std::move(code), token);
    // After the wait this may be gone, so the answer is dropped before any member is written.
    if (!self) co_return ServerRequestState::Custom;
    _promocodeResponse = std::move(answer);
    // No answer at all is an Error, while an answer that refuses the code is Custom: the request
    // itself worked, and ActivateCall explains the refusal.
    if (!_promocodeResponse) co_return ServerRequestState::Error;
    co_return _promocodeResponse->Code == PromocodeResponseCode::Success ? ServerRequestState::Success
                                                                         : ServerRequestState::Custom;
}

engine::Task<void> PromocodesWindow::ActivateCall() {
    if (!_uiWindowsManager) co_return;
    engine::Ref<PromocodesWindow> self(this);
    // Forgets the previous answer. Otherwise a request that ends without one would pass the check
    // below and handle the old code again, rewards included.
    _promocodeResponse.reset();
    ServerRequestBlockerWindow::ShowData data;
    data.DelayForShow = delayForShowLoading;
    // A retry may run after the window is gone: it then asks nothing.
    data.ServerRequestCallback = [self]() -> engine::Task<ServerRequestState> {
        if (PromocodesWindow* window = self.Get()) co_return co_await window->ActivateAsync();
        co_return ServerRequestState::Custom;
    };
    ServerRequestBlockerWindow& blocker =
        _uiWindowsManager->Show<ServerRequestBlockerWindow>(std::move(data), true);
    // Stays off during the request so that a second tap can't start another one.
    SetActivateInteractable(false);
    co_await blocker.DoServerRequest(DestroyCancellationToken());
    if (!self) co_return;
    // Turned on whatever the outcome, so a refused code can be corrected and sent again; the
    // success path turns it off once more.
    SetActivateInteractable(true);
    if (!_promocodeResponse) co_return;
    const PromocodeResponseCode code = _promocodeResponse->Code;
    std::string key;
    try {
        // For Success the key is empty and goes unused, as the pop-up is shown only for other
        // codes.
        key = GetErrorLocalizationKey(code);
    } catch (const engine::ArgumentOutOfRangeException&) {
        // A code the server added later: explained as unknown, nothing granted.
        engine::Log::Error("The promo-code answer has the unknown code " +
                           std::to_string(static_cast<std::int32_t>(code)));
        key = errorUnknownKey;
    }
    if (code != PromocodeResponseCode::Success) {
        _uiWindowsManager->Show<PopUpWithParams, PopUpWithParams::ShowData>(
            PopUpWithParams::ShowData(key, ""), true);
        co_return;
    }
    ClaimRewards();
    // Empties the field and switches the button off, so the code just used isn't sent by another
    // tap.
    OnInputValueChanged("");
    if (engine::InputField* input = inputField.Get()) input->SetTextWithoutNotify("");
}

void PromocodesWindow::ClaimRewards() {
    if (!_promocodeResponse || !_rewardsApplier || !_serverRewardsHelper) return;
    // The rewards are granted here, before and apart from their display: without the reward window
    // helper the player still receives them, and an empty result opens no window.
    std::vector<AppliedRewardData> applied = _rewardsApplier->ApplyRewards(
        _serverRewardsHelper->ConvertRewards(_promocodeResponse->Items), "Promocodes");
    if (_rewardWindowHelper && !applied.empty())
        _rewardWindowHelper->DisplayRewards(std::move(applied), DestroyCancellationToken(), false, true)
            .Forget();
}

}  // namespace game

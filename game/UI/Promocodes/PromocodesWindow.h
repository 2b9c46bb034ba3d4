#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/VantorServerShared/Services/PromocodeResponse.h"
#include "game/UI/Server/ServerRequestState.h"

namespace game {

class AnalyticsUIExtensions;
class RewardsApplier;
class RewardWindowHelper;
class ServerManager;
class ServerRewardsHelper;
class UiWindowsManager;

// The player types a promo code; the server checks it behind the request blocker. A valid code's items
// are granted under "Promocodes" and shown, and the input is emptied; a rejected code keeps the input
// and explains itself in a pop-up.
class PromocodesWindow : public engine::Component,
                         public engine::Injectable<PromocodesWindow>,
                         public IUiWindow<PromocodesWindow> {
public:
    static constexpr std::string_view TypeName = "PromocodesWindow";

    int maxPromoCodeSize = 11;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::SceneObject> placeholderIcon;
    engine::Ref<engine::Button> activateBtn;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    std::string errorNotExistKey = "PromocodesWindow_ErrorNotExist";
    std::string errorUsedKey = "PromocodesWindow_ErrorUsed";
    std::string errorExpiredKey = "PromocodesWindow_ErrorExpired";
    std::string errorUnknownKey = "PromocodesWindow_ErrorUnknown";
    float delayForShowLoading = 0.5f;

    void Inject(ServerManager& serverManager, AnalyticsUIExtensions& analytics,
                RewardsApplier& rewardsApplier, UiWindowsManager& uiWindowsManager,
                RewardWindowHelper& rewardWindowHelper, ServerRewardsHelper& serverRewardsHelper);
    void Awake() override;

    engine::Component& WindowComponent() override { return *this; }
    void OnShow() override;

    // ASCII letters and digits only (case kept), at most maxPromoCodeSize of them.
    std::string CleanInput(std::string_view text) const;
    void OnInputValueChanged(std::string_view value);
    engine::Task<void> ActivateCall();
    engine::Task<ServerRequestState> ActivateAsync();
    // The pop-up's key for a code: empty for Success. Throws ArgumentOutOfRangeException outside the
    // enumeration.
    const std::string& GetErrorLocalizationKey(PromocodeResponseCode code) const;

    const std::optional<PromocodeResponse>& LastResponse() const { return _promocodeResponse; }

    template <class V>
    void Visit(V& v) {
        v("maxPromoCodeSize", maxPromoCodeSize);
        v("inputField", inputField);
        v("placeholderIcon", placeholderIcon);
        v("activateBtn", activateBtn);
        v("closeButtons", closeButtons);
        v("errorNotExistKey", errorNotExistKey);
        v("errorUsedKey", errorUsedKey);
        v("errorExpiredKey", errorExpiredKey);
        v("errorUnknownKey", errorUnknownKey);
        v("delayForShowLoading", delayForShowLoading);
    }

private:
    void ClaimRewards();
    void SetActivateInteractable(bool on);

    ServerManager* _serverManager = nullptr;
    AnalyticsUIExtensions* _analytics = nullptr;
    RewardsApplier* _rewardsApplier = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    ServerRewardsHelper* _serverRewardsHelper = nullptr;
    std::optional<PromocodeResponse> _promocodeResponse;
};

}  // namespace game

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
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Utils/Event.h"

namespace game {

class AnalyticsUIExtensions;
class ILocalizationManager;
class MailManager;
class MailScrollRect;
class MailView;
class ServerManager;
class UiWindowsManager;

// The player's mail: the list, newest first, beside the open mail. Opening fetches the box behind the
// request blocker; every claim and delete fetches it again silently and redraws.
class MailWindow : public engine::Component,
                   public engine::Injectable<MailWindow>,
                   public IUiWindow<MailWindow> {
public:
    static constexpr std::string_view TypeName = "MailWindow";

    std::vector<engine::Ref<engine::Button>> closeBtns;
    engine::Ref<MailScrollRect> mailScrollRect;
    engine::Ref<MailView> mailView;
    engine::Ref<engine::SceneObject> mailContainer;
    engine::Ref<engine::SceneObject> emptyContainer;
    float delayForShowLoading = 0.5f;
    engine::Ref<engine::Button> infoButton;
    std::string localizationKey = "MailWindow_Info";
    engine::Ref<engine::Text> mailCountText;

    void Inject(ILocalizationManager& localizationManager, ServerManager& serverManager,
                AnalyticsUIExtensions& analytics, UiWindowsManager& uiWindowsManager,
                MailManager& mailManager);
    void Awake() override;
    void OnDestroy() override;

    engine::Component& WindowComponent() override { return *this; }
    void OnShow() override;

    // The list as shown, newest first; none before the first answer or after a failed fetch.
    const std::optional<std::vector<MailItem>>& MailItems() const { return _mailItems; }
    // "{0}/1000" with the number of mails.
    static std::string CountText(std::size_t count);
    // After every claim and delete: the list fetched again silently and redrawn.
    void UpdateAll();

    template <class V>
    void Visit(V& v) {
        v("closeBtns", closeBtns);
        v("mailScrollRect", mailScrollRect);
        v("mailView", mailView);
        v("mailContainer", mailContainer);
        v("emptyContainer", emptyContainer);
        v("delayForShowLoading", delayForShowLoading);
        v("infoButton", infoButton);
        v("localizationKey", localizationKey);
        v("mailCountText", mailCountText);
    }

private:
    engine::Task<void> Load(bool silent);
    engine::Task<void> UpdateMailItems(bool silent);
    void SetMailsView();

    ILocalizationManager* _localizationManager = nullptr;
    ServerManager* _serverManager = nullptr;
    AnalyticsUIExtensions* _analytics = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    MailManager* _mailManager = nullptr;
    std::optional<std::vector<MailItem>> _mailItems;
    Event<>::Subscription _claimed;
    Event<>::Subscription _deleted;
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"

namespace engine {
class Container;
}

namespace game {

class GameSettingsModule;
class MailManager;
class MailRewardView;
class ServerManager;
class UiWindowsManager;

// The open mail beside the list: its texts, its reward tiles and the claim and delete buttons. A mail
// without rewards that is not claimed yet is claimed as it opens (the server marks it read).
class MailView : public engine::Component, public engine::Injectable<MailView> {
public:
    static constexpr std::string_view TypeName = "MailView";

    engine::Ref<engine::Text> mailHeaderText;
    engine::Ref<engine::Text> mailText;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> authorText;
    engine::Ref<engine::Button> deleteBtn;
    engine::Ref<engine::Button> claimBtn;
    std::string deleteButtonSprite;
    std::string claimButtonSprite;
    std::string grayButtonSprite;
    engine::Ref<MailRewardView> partPrototype;
    engine::Ref<MailRewardView> resourcePrototype;
    engine::Ref<engine::SceneObject> contentParent;

    void Inject(GameSettingsModule& gameSettingsModule, engine::Container& resolver,
                UiWindowsManager& uiWindowsManager, ServerManager& serverManager, MailManager& mailManager);
    void Awake() override;

    void ChangeDeleteButtonState(bool isActive);
    void ChangeClaimButtonState(bool isActive);
    // The buttons as the first cached mail asks for (none: both off).
    void DefaultView(const game::MailItem* firstMail);
    void DefaultView(bool activeDelete, bool activeClaim);
    void ShowMail(const game::MailItem& mailItem, float delayForShowLoading);
    engine::Task<void> ClaimMailCall();
    engine::Task<void> DeleteMailCall();

    // The shown mail, or none.
    const game::MailItem* MailItem() const { return _mailItem ? &*_mailItem : nullptr; }
    const std::vector<engine::Ref<MailRewardView>>& Views() const { return _views; }

    template <class V>
    void Visit(V& v) {
        v("mailHeaderText", mailHeaderText);
        v("mailText", mailText);
        v("dateText", dateText);
        v("authorText", authorText);
        v("deleteBtn", deleteBtn);
        v("claimBtn", claimBtn);
        v("deleteButtonSprite", deleteButtonSprite);
        v("claimButtonSprite", claimButtonSprite);
        v("grayButtonSprite", grayButtonSprite);
        v("partPrototype", partPrototype);
        v("resourcePrototype", resourcePrototype);
        v("contentParent", contentParent);
    }

private:
    void TakeButtonColors();
    void SetupRewards(bool isClaimed);
    void UpdateMailView();
    void SetTexts();
    static void ButtonState(engine::Button* button, bool isActive, const std::string& activeSprite,
                            const std::string& graySprite, const engine::Color& activeColor);

    GameSettingsModule* _gameSettingsModule = nullptr;
    engine::Container* _resolver = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    ServerManager* _serverManager = nullptr;
    MailManager* _mailManager = nullptr;
    std::vector<engine::Ref<MailRewardView>> _views;
    std::optional<game::MailItem> _mailItem;
    // The buttons' own colours, shown while they are usable (grey otherwise) where no sprites are set.
    engine::Color _claimColor{1, 1, 1, 1};
    engine::Color _deleteColor{1, 1, 1, 1};
    bool _colorsTaken = false;
    float _delayForShowLoading = 0;
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Meta/Mail/UI/MailScrollRect.h"
#include "game/Utils/Event.h"

namespace game {

// One cell of the mail list: the mail's icon (gift, closed or opened), header, author and time left,
// the red dot of an unclaimed mail; an empty entry shows the empty look. A tap opens its mail.
class MailPreview : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MailPreview";

    engine::Ref<engine::Image> mailPreviewIcon;
    engine::Ref<engine::Image> bg;
    std::string rewardsSprite = "Icon_MailGift";
    std::string closedMailSprite = "Icon_MailClosed";
    std::string openedMailSprite = "Icon_MailOpened";
    std::string selectedSprite;
    std::string notSelectedSprite;
    engine::Color selectedColor{0.98f, 0.76f, 0.2f, 1};
    engine::Color notSelectedColor{0.2f, 0.24f, 0.34f, 1};
    engine::Ref<engine::Text> mailHeaderText;
    engine::Ref<engine::Text> authorText;
    engine::Ref<engine::Text> daysLeftText;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::SceneObject> fade;
    engine::Ref<engine::SceneObject> poi;
    engine::Ref<engine::SceneObject> defaultView;
    engine::Ref<engine::SceneObject> emptyView;

    void Awake() override;
    void OnDestroy() override;

    // The list hands its context to each cell it makes (through the context's container, which injects
    // the cell).
    void SetContext(MailScrollRect::MailGridContext& context);
    // Shows the mail, or the empty look for none.
    void UpdateContent(const game::MailItem* mailItem);
    void ShowMail();
    const game::MailItem* MailItem() const { return _hasMail ? &_mailItem : nullptr; }
    bool IsSelected() const { return _selected; }

    template <class V>
    void Visit(V& v) {
        v("mailPreviewIcon", mailPreviewIcon);
        v("bg", bg);
        v("rewardsSprite", rewardsSprite);
        v("closedMailSprite", closedMailSprite);
        v("openedMailSprite", openedMailSprite);
        v("selectedSprite", selectedSprite);
        v("notSelectedSprite", notSelectedSprite);
        v("selectedColor", selectedColor);
        v("notSelectedColor", notSelectedColor);
        v("mailHeaderText", mailHeaderText);
        v("authorText", authorText);
        v("daysLeftText", daysLeftText);
        v("openBtn", openBtn);
        v("fade", fade);
        v("poi", poi);
        v("defaultView", defaultView);
        v("emptyView", emptyView);
    }

private:
    void SetTexts();
    void ShowMailIfEquals(const game::MailItem& mailItem);
    void SetSelected(bool selected);

    MailScrollRect::MailGridContext* _context = nullptr;
    game::MailItem _mailItem;
    bool _hasMail = false;
    bool _wasInjected = false;
    bool _selected = false;
    Event<const game::MailItem&>::Subscription _firstOpened;
    Event<>::Subscription _deselected;
};

}  // namespace game

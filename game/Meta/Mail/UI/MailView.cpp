/*
 * Shows the open mail with its texts and reward tiles, and runs its claim and delete buttons.
 * ShowMail stores a copy of the mail, builds the tiles, sets the buttons and then writes the
 * texts; the later steps all read that copy. Claim and delete are coroutines that wait for the
 * mail manager, then check that the panel still exists and still holds the same mail before they
 * change it. A mail without rewards is claimed as soon as it is shown, with no tap needed.
 */
#include "game/Meta/Mail/UI/MailView.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/Image.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Mail/MailContent.h"
#include "game/Meta/Mail/MailManager.h"
#include "game/Meta/Mail/UI/MailRewardView.h"
#include "game/Services/Server/ServerManager.h"

namespace game {

void MailView::Inject(GameSettingsModule& gameSettingsModule, engine::Container& resolver,
                      UiWindowsManager& uiWindowsManager, ServerManager& serverManager,
                      MailManager& mailManager) {
    _gameSettingsModule = &gameSettingsModule;
    _resolver = &resolver;
    _uiWindowsManager = &uiWindowsManager;
    _serverManager = &serverManager;
    _mailManager = &mailManager;
}

void MailView::TakeButtonColors() {
    // Before the first change: the panel may be set up while it is still inactive, before it woke.
    if (_colorsTaken) return;
    // These colours are the active look that ButtonState restores. Read after a button was greyed,
    // the grey would be kept as its active colour.
    _colorsTaken = true;
    if (engine::Button* button = claimBtn.Get())
        if (auto* image = button->GetComponent<engine::Image>()) _claimColor = image->GetColor();
    if (engine::Button* button = deleteBtn.Get())
        if (auto* image = button->GetComponent<engine::Image>()) _deleteColor = image->GetColor();
}

void MailView::Awake() {
    TakeButtonColors();
    if (engine::Button* button = claimBtn.Get())
        button->OnClick().AddListener([this] { ClaimMailCall().Forget(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* button = deleteBtn.Get())
        button->OnClick()
            .AddListener([this] { DeleteMailCall().Forget(); })
            .AddTo(DestroyCancellationToken());
    // The templates are hidden here; SetupRewards activates each copy it makes.
    for (engine::Ref<MailRewardView>* proto : {&partPrototype, &resourcePrototype})
        if (MailRewardView* view = proto->Get()) view->GetObject().SetActive(false);
}

// A state with a sprite of its own changes only the sprite; a state without one is shown by
// tinting the image, grey when inactive.
void MailView::ButtonState(engine::Button* button, bool isActive, const std::string& activeSprite,
                           const std::string& graySprite, const engine::Color& activeColor) {
    if (!button) return;
    button->SetInteractable(isActive);
    auto* image = button->GetComponent<engine::Image>();
    if (!image) return;
    const std::string& sprite = isActive ? activeSprite : graySprite;
    if (!sprite.empty())
        image->SetSprite(sprite);
    else
        image->SetColor(isActive ? activeColor : engine::Color(0.36f, 0.38f, 0.44f, 1));
}

void MailView::ChangeDeleteButtonState(bool isActive) {
    TakeButtonColors();
    ButtonState(deleteBtn.Get(), isActive, deleteButtonSprite, grayButtonSprite, _deleteColor);
}

void MailView::ChangeClaimButtonState(bool isActive) {
    TakeButtonColors();
    ButtonState(claimBtn.Get(), isActive, claimButtonSprite, grayButtonSprite, _claimColor);
}

void MailView::DefaultView(const game::MailItem* firstMail) {
    if (!firstMail) {
        DefaultView(false, false);
        return;
    }
    // Sets the buttons from a mail without opening it: an unclaimed mail with items allows a
    // claim, a claimed one a delete, and an unclaimed one without items neither.
    const bool hasItems = firstMail->Items && !firstMail->Items->empty();
    DefaultView(firstMail->IsClaimed, !firstMail->IsClaimed && hasItems);
}

void MailView::DefaultView(bool activeDelete, bool activeClaim) {
    ChangeDeleteButtonState(activeDelete);
    ChangeClaimButtonState(activeClaim);
}

// The mail and the delay are stored before anything else, because UpdateMailView may start a claim
// at once and that claim reads both.
void MailView::ShowMail(const game::MailItem& mailItem, float delayForShowLoading) {
    _mailItem = mailItem;
    _delayForShowLoading = delayForShowLoading;
    SetupRewards(mailItem.IsClaimed);
    UpdateMailView();
    GetObject().SetActive(true);
    SetTexts();
}

void MailView::SetTexts() {
    if (!_mailItem || !_mailManager) return;
    const MailContent* content = _mailManager->GetContent(*_mailItem);
    // When the mail's content cannot be read, the text fields keep what they showed before.
    if (!content) return;
    const std::string_view language =
        _gameSettingsModule ? engine::EnumName(_gameSettingsModule->Language()) : "en";
    if (engine::Text* t = mailHeaderText.Get()) t->SetText(content->GetTextFor(MailPart::Header, language));
    if (engine::Text* t = mailText.Get()) t->SetText(content->GetTextFor(MailPart::Message, language));
    if (engine::Text* t = authorText.Get()) t->SetText(content->GetTextFor(MailPart::Author, language));
}

void MailView::SetupRewards(bool isClaimed) {
    if (engine::SceneObject* parent = contentParent.Get()) {
        // Goes backwards, so that removing a child cannot shift the ones still to be visited.
        for (int i = parent->ChildCount() - 1; i >= 0; --i) {
            engine::SceneObject& child = parent->GetChild(i);
            // A template kept under the content stays.
            if (&child != (partPrototype.Get() ? &partPrototype.Get()->GetObject() : nullptr) &&
                &child != (resourcePrototype.Get() ? &resourcePrototype.Get()->GetObject() : nullptr))
                engine::Destroy(child);
        }
    }
    _views.clear();
    if (!_mailItem || !_mailManager) return;
    std::vector<ResourceData> rewards = _mailManager->GetRewards(_mailItem->Items);
    // Unique items (parts) first, the rest in their order.
    std::stable_partition(rewards.begin(), rewards.end(),
                          [](const ResourceData& reward) { return reward.inventoryData != nullptr; });
    engine::SceneObject* parent = contentParent.Get();
    if (!parent) return;
    int index = 0;
    for (const ResourceData& reward : rewards) {
        // A unique item that is not a part is still sorted to the front but uses the resource
        // template. For example, coins, a part and gems become the part, coins and gems.
        const bool isPart = reward.inventoryData && dynamic_cast<const IPartInventoryData*>(
                                                        reward.inventoryData->ItemData.get()) != nullptr;
        MailRewardView* proto = isPart ? partPrototype.Get() : resourcePrototype.Get();
        if (!proto) continue;
        engine::SceneObject& copy =
            _resolver ? engine::Instantiate(*_resolver, proto->GetObject(), &parent->GetTransform())
                      : engine::Instantiate(proto->GetObject(), &parent->GetTransform());
        // The number grows only when a tile is copied, so a reward skipped for want of a template
        // leaves no gap in the names.
        copy.SetName("RewardTile" + std::to_string(index++));
        auto* tile = copy.GetComponent<MailRewardView>();
        if (!tile) continue;
        // A copy of a hidden template may start inactive, so it is switched on here.
        copy.SetActive(true);
        tile->Setup(reward, isClaimed, false);
        _views.emplace_back(tile);
    }
}

void MailView::UpdateMailView() {
    if (!_mailItem) return;
    const bool noRewards = !_mailItem->Items || _mailItem->Items->empty();
    // Changes only the fades, so a confirmed claim does not need the tiles built again.
    for (engine::Ref<MailRewardView>& view : _views)
        if (MailRewardView* tile = view.Get()) tile->UpdateFade(_mailItem->IsClaimed);
    // The two buttons are never active together: a mail without items or already claimed can be
    // deleted, and one with unclaimed items can only be claimed.
    ChangeDeleteButtonState(noRewards || _mailItem->IsClaimed);
    ChangeClaimButtonState(!noRewards && !_mailItem->IsClaimed);
    // Opening it marks it read on the server.
    if (noRewards && !_mailItem->IsClaimed) ClaimMailCall().Forget();
}

engine::Task<void> MailView::ClaimMailCall() {
    if (!_mailItem || !_mailManager) co_return;
    // The panel may be destroyed during the wait. This reference then turns empty, and no member
    // may be touched after that.
    engine::Ref<MailView> self(this);
    // A copy, because another mail may be opened in the panel while the request runs.
    game::MailItem mail = *_mailItem;
    const bool claimed =
        co_await _mailManager->ClaimMailCall(&mail, _delayForShowLoading, DestroyCancellationToken());
    if (!self) co_return;
    if (claimed) {
        ChangeClaimButtonState(false);
        // The cached list holds its own copies of the mails, and the badge is decided from that
        // list, so the claim is marked there too.
        for (game::MailItem& cached : _serverManager->CachedMailItems())
            if (cached.UniqueId == mail.UniqueId) cached.IsClaimed = true;
        // If another mail is open by now, its own state must stay as it is.
        if (_mailItem && _mailItem->UniqueId == mail.UniqueId) {
            // Must be set before UpdateMailView: a mail without rewards that still counted as
            // unclaimed would start another claim there, again and again.
            _mailItem->IsClaimed = true;
            UpdateMailView();
        }
    } else {
        // After a failed claim the button is active only while the server is available, so the
        // player can try again.
        ChangeClaimButtonState(_serverManager && _serverManager->Available());
    }
}

engine::Task<void> MailView::DeleteMailCall() {
    if (!_mailItem || !_mailManager) co_return;
    // As with a claim, the panel may be gone and another mail may be open when the reply comes,
    // hence the reference and the copy.
    engine::Ref<MailView> self(this);
    game::MailItem mail = *_mailItem;
    const bool deleted =
        co_await _mailManager->DeleteMailCall(&mail, _delayForShowLoading, DestroyCancellationToken());
    if (!self) co_return;
    if (deleted) {
        // The mail is forgotten only if it is still the open one. With no mail left in the panel,
        // MailScrollRect::UpdateScroll is free to open the first entry.
        ChangeDeleteButtonState(false);
        // The next list update opens the newest mail.
        if (_mailItem && _mailItem->UniqueId == mail.UniqueId) _mailItem.reset();
    } else {
        // After a failed delete the mail stays open, and the button follows whether the server is
        // available.
        ChangeDeleteButtonState(_serverManager && _serverManager->Available());
    }
}

}  // namespace game

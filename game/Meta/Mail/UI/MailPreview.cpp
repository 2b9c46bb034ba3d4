/*
 * Draws one cell of the mail list and opens its mail in the panel when tapped. The list gives the
 * cell its shared context first, then a mail or none through UpdateContent, again and again as the
 * cell is recycled. Cells talk to each other only through the context's events: a cell that opens
 * its mail first tells all cells to drop their selection, then marks itself.
 */
#include "game/Meta/Mail/UI/MailPreview.h"

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Data/Mail/MailContent.h"
#include "game/Meta/Mail/MailManager.h"
#include "game/Meta/Mail/UI/MailView.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void MailPreview::Awake() {
    if (engine::Button* button = openBtn.Get())
        button->OnClick().AddListener([this] { ShowMail(); }).AddTo(DestroyCancellationToken());
}

void MailPreview::OnDestroy() {
    _firstOpened.Dispose();
    _deselected.Dispose();
}

void MailPreview::SetContext(MailScrollRect::MailGridContext& context) {
    _wasInjected = true;
    // The list calls this on every bind, so the same context must return here and keep its
    // subscriptions.
    if (_context == &context) return;
    _firstOpened.Dispose();
    _deselected.Dispose();
    _context = &context;
    // Subscribed once per list, not per rebind: a scrolled list rebinds its cells every few frames. An
    // empty cell ignores both.
    _firstOpened =
        context.OnFirstMailOpened.Subscribe([this](const game::MailItem& m) { ShowMailIfEquals(m); });
    _deselected = context.OnMailDeselected.Subscribe([this] { SetSelected(false); });
}

void MailPreview::UpdateContent(const game::MailItem* mailItem) {
    // An empty cell keeps the previous mail in _mailItem, so this flag, not the item, tells
    // whether there is a mail to read.
    _hasMail = mailItem != nullptr;
    if (engine::SceneObject* o = defaultView.Get()) o->SetActive(_hasMail);
    if (engine::SceneObject* o = emptyView.Get()) o->SetActive(!_hasMail);
    if (engine::Button* button = openBtn.Get()) button->SetInteractable(_hasMail);
    if (!_hasMail) {
        SetSelected(false);
        return;
    }
    // Assigned over the previous mail, whose strings' room it reuses.
    _mailItem = *mailItem;
    // Claimed wins over having rewards: a claimed mail with items shows the opened icon, an
    // unclaimed one with items the gift, an unclaimed one without items the closed icon.
    const bool claimed = _mailItem.IsClaimed;
    const bool hasItems = _mailItem.Items && !_mailItem.Items->empty();
    if (engine::Image* icon = mailPreviewIcon.Get())
        icon->SetSprite(claimed ? openedMailSprite : hasItems ? rewardsSprite : closedMailSprite);
    if (engine::SceneObject* o = fade.Get()) o->SetActive(claimed);
    if (engine::SceneObject* o = poi.Get()) o->SetActive(!claimed);
    // A recycled cell shows the selection of the mail it now holds.
    const MailView* panel = _context ? _context->mailView : nullptr;
    SetSelected(panel && panel->MailItem() && panel->MailItem()->UniqueId == _mailItem.UniqueId);
    GetObject().SetActive(true);
    SetTexts();
}

void MailPreview::SetTexts() {
    if (!_hasMail || !_context) return;
    if (_context->mailManager) {
        if (const MailContent* content = _context->mailManager->GetContent(_mailItem)) {
            const std::string_view language = _context->gameSettingsModule
                                                  ? engine::EnumName(_context->gameSettingsModule->Language())
                                                  : "en";
            if (engine::Text* t = mailHeaderText.Get())
                t->SetText(content->GetTextFor(MailPart::Header, language));
            if (engine::Text* t = authorText.Get())
                t->SetText(content->GetTextFor(MailPart::Author, language));
        }
    }
    if (engine::Text* t = daysLeftText.Get(); t && _context->timeProvider && _context->localizationManager) {
        // A mail that expired two hours ago would give minus two hours; it is shown as zero time
        // left.
        engine::TimeSpan left = _mailItem.ExpiresDate - _context->timeProvider->GetTime();
        if (left < engine::TimeSpan()) left = engine::TimeSpan();
        t->SetText(FormatExtensions::PrettifyByLargestUnit(left, *_context->localizationManager, true));
    }
}

void MailPreview::ShowMailIfEquals(const game::MailItem& mailItem) {
    if (_hasMail && mailItem.UniqueId == _mailItem.UniqueId) ShowMail();
}

void MailPreview::ShowMail() {
    if (!_hasMail || !_context) return;
    // The event reaches this cell as well, so its own selection has to be set after it.
    _context->OnMailDeselected.Invoke();
    if (_context->mailView) _context->mailView->ShowMail(_mailItem, _context->DelayForShowLoading);
    SetSelected(true);
}

void MailPreview::SetSelected(bool selected) {
    _selected = selected;
    engine::Image* image = bg.Get();
    if (!image) return;
    const std::string& sprite = selected ? selectedSprite : notSelectedSprite;
    // Without a sprite for the state the image keeps its current one, and the colour alone marks
    // the selection.
    if (!sprite.empty()) image->SetSprite(sprite);
    image->SetColor(selected ? selectedColor : notSelectedColor);
}

}  // namespace game

/*
 * Fetches the player's mails and draws them as a list beside the panel of the open mail. OnShow
 * and the manager's claim and delete events both end in Load, which awaits UpdateMailItems to
 * refill _mailItems and then lets SetMailsView draw from it. Inject has to run before OnShow, as
 * the manager it stores is the source of the mails. The window can be destroyed while a request is
 * running, so the coroutines check that it still exists before they touch members.
 */
#include "game/Meta/Mail/UI/MailWindow.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Mail/MailManager.h"
#include "game/Meta/Mail/UI/MailScrollRect.h"
#include "game/Meta/Mail/UI/MailView.h"
#include "game/UI/Framework/Idle/PopUps/InfoPopup.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void MailWindow::Inject(ILocalizationManager& localizationManager, ServerManager& serverManager,
                        AnalyticsUIExtensions& analytics, UiWindowsManager& uiWindowsManager,
                        MailManager& mailManager) {
    _localizationManager = &localizationManager;
    _serverManager = &serverManager;
    _analytics = &analytics;
    _uiWindowsManager = &uiWindowsManager;
    _mailManager = &mailManager;
    // Both handlers capture this, which is why OnDestroy disposes the two subscriptions.
    _claimed = mailManager.OnClaimed.Subscribe([this] { UpdateAll(); });
    _deleted = mailManager.OnDeleted.Subscribe([this] { UpdateAll(); });
    if (MailScrollRect* list = mailScrollRect.Get(); list && mailView.Get())
        list->SetMailView(*mailView.Get(), delayForShowLoading);
}

void MailWindow::Awake() {
    for (engine::Ref<engine::Button>& each : closeBtns)
        if (engine::Button* button = each.Get())
            button->OnClick()
                .AddListener([this] { engine::Destroy(GetObject()); })
                .AddTo(DestroyCancellationToken());
    if (engine::Button* info = infoButton.Get())
        info->OnClick()
            .AddListener([this] {
                if (_uiWindowsManager)
                    _uiWindowsManager->Show<InfoPopup>(InfoPopupShowData(localizationKey), true);
            })
            .AddTo(DestroyCancellationToken());
}

void MailWindow::OnDestroy() {
    _claimed.Dispose();
    _deleted.Dispose();
}

void MailWindow::OnShow() {
    if (_analytics) _analytics->TrackWindowOpened(GetAnalyticsWindowName());
    // The empty state stands in until the first answer arrives and SetMailsView picks the
    // container.
    if (engine::SceneObject* o = mailContainer.Get()) o->SetActive(false);
    if (engine::SceneObject* o = emptyContainer.Get()) o->SetActive(true);
    if (MailView* panel = mailView.Get(); panel && _mailManager)
        panel->DefaultView(_mailManager->GetFirstCachedMail());
    Load(false).Forget();
}

void MailWindow::UpdateAll() {
    Load(true).Forget();
}

engine::Task<void> MailWindow::Load(bool silent) {
    // A close button may destroy the window during the await; self then tests false and nothing is
    // drawn.
    engine::Ref<MailWindow> self(this);
    co_await UpdateMailItems(silent);
    if (self) SetMailsView();
}

engine::Task<void> MailWindow::UpdateMailItems(bool silent) {
    if (!_mailManager) co_return;
    engine::Ref<MailWindow> self(this);
    const engine::CancellationToken token = DestroyCancellationToken();
    // Each await on a statement of its own: GCC mishandles an await inside a conditional expression.
    std::optional<std::vector<MailItem>> items;
    if (silent)
        items = co_await _mailManager->GetMailItemsSilenceCall(token);
    else
        items = co_await _mailManager->GetMailItemsCall(delayForShowLoading, token);
    if (!self) co_return;
    // Newest first; the stable sort leaves mails with equal dates in the order they were received,
    // so dates 3, 5, 5 become 5, 5, 3.
    if (items)
        std::stable_sort(items->begin(), items->end(),
                         [](const MailItem& a, const MailItem& b) { return a.Date > b.Date; });
    // An answer without a list replaces the earlier one too, so the window then turns empty and
    // shows 0/1000.
    _mailItems = std::move(items);
}

std::string MailWindow::CountText(std::size_t count) {
    return StringFormat::Format("{0}/1000", {static_cast<std::int64_t>(count)});
}

void MailWindow::SetMailsView() {
    const bool empty = !_mailItems || _mailItems->empty();
    if (engine::SceneObject* o = mailContainer.Get()) o->SetActive(!empty);
    if (engine::SceneObject* o = emptyContainer.Get()) o->SetActive(empty);
    if (engine::Text* count = mailCountText.Get())
        count->SetText(CountText(_mailItems ? _mailItems->size() : 0));
    // Null means there is no list at all, while an empty list is passed as a pointer to an empty
    // vector.
    if (MailScrollRect* list = mailScrollRect.Get()) list->UpdateScroll(_mailItems ? &*_mailItems : nullptr);
    // With no mail left to act on, delete and claim are both switched off.
    if (empty)
        if (MailView* panel = mailView.Get()) panel->DefaultView(false, false);
}

}  // namespace game

/*
 * Polls the server's mailbox, claims and deletes mails, and grants their rewards against a saved
 * record of granted ids. StartAsync repeats GetMailItemsSilenceCall, which reconciles the box with
 * the record and raises OnShowPoi; GetMailItemsCall runs the same fetch behind a blocker window.
 * ClaimMailCall and Reconcile can both come upon the same claimed mail, and _claimsInFlight and
 * GrantedMailIds keep them from granting it twice. After a server request the token is read before
 * any member, since the manager may be gone.
 */
#include "game/Meta/Mail/MailManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Mail/MailConfig.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Services/Server/ServerManager.h"
#include "game/Services/Server/ServerRewardsHelper.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Server/ServerRequestBlockerWindow.h"

namespace game {

MailManager::MailManager(const MailConfig& mailConfig, ServerManager& serverManager,
                         UiWindowsManager& uiWindowsManager, RewardsApplier& rewardsApplier,
                         RewardWindowHelper& rewardWindowHelper, LocksResolver& locksResolver,
                         ServerRewardsHelper& serverRewardsHelper, LazyState<MailGrantsState>& grants)
    : _mailConfig(mailConfig),
      _serverManager(serverManager),
      _uiWindowsManager(uiWindowsManager),
      _rewardsApplier(rewardsApplier),
      _rewardWindowHelper(rewardWindowHelper),
      _locksResolver(locksResolver),
      _serverRewardsHelper(serverRewardsHelper),
      _grants(grants) {
    // Written as a negated test so that NaN is caught along with infinity, zero and negative
    // values.
    if (!(std::isfinite(_mailConfig.CheckMailDelay) && _mailConfig.CheckMailDelay > 0))
        engine::Log::Warning("MailConfig.CheckMailDelay is not a positive number of seconds; 1 s is used");
}

// Zero, negative, NaN and infinite settings become 1 s; 0.25 stays 0.25. Without a positive delay
// StartAsync would send one request straight after another.
float MailManager::CheckMailDelay() const {
    const float delay = _mailConfig.CheckMailDelay;
    return std::isfinite(delay) && delay > 0 ? delay : 1.0f;
}

engine::Task<void> MailManager::StartAsync(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await GetMailItemsSilenceCall(token);
        // A call that the closing server channel failed resumes after the hub's scope, and so this
        // manager, is gone: only the token may be read then.
        if (token.IsCancellationRequested()) co_return;
        co_await engine::Delay(CheckMailDelay(), engine::DelayType::Scaled, token);
    }
}

engine::Task<std::optional<std::vector<MailItem>>> MailManager::GetMailItemsSilenceCall(
    engine::CancellationToken token) {
    // Only a real answer of the server says which mails are claimed: the cached list the manager
    // answers while it is not usable may be older than the record.
    const bool fromServer = _serverManager.Available() && _serverManager.InitDone();
    // Availability is read before this await because it may change while the request runs.
    std::optional<std::vector<MailItem>> items = co_await _serverManager.GetMailItems(token);
    // Cancelled with the scope: the manager may be gone already.
    if (token.IsCancellationRequested()) co_return std::nullopt;
    // Runs before the marking below, so it judges the claimed flags as the server sent them.
    if (items && fromServer) Reconcile(_serverManager.CachedMailItems());
    // An answer sent before a claim of ours was committed still shows the mail unclaimed.
    if (items) {
        // Both lists are marked: the returned one goes to the caller, while the cached one feeds
        // the badge and GetFirstCachedMail.
        for (MailItem& mail : *items)
            if (!mail.IsClaimed && mail.UniqueId && WasGranted(*mail.UniqueId)) mail.IsClaimed = true;
        for (MailItem& mail : _serverManager.CachedMailItems())
            if (!mail.IsClaimed && mail.UniqueId && WasGranted(*mail.UniqueId)) mail.IsClaimed = true;
    }
    // Raised after a failed fetch too, from whatever the cache then holds.
    OnShowPoi.Invoke(CanShowMailPoi());
    co_return items;
}

engine::Task<std::optional<std::vector<MailItem>>> MailManager::GetMailItemsCall(
    float delayForShowLoading, engine::CancellationToken token) {
    // Shared with the callback, which is moved into the window: DoServerRequest reports only the
    // outcome, so the mails come back through this pointer.
    auto kept = std::make_shared<std::optional<std::vector<MailItem>>>();
    ServerRequestBlockerWindow::ShowData data;
    data.DelayForShow = delayForShowLoading;
    data.ServerRequestCallback = [this, kept, token]() -> engine::Task<ServerRequestState> {
        *kept = co_await GetMailItemsSilenceCall(token);
        co_return kept->has_value() ? ServerRequestState::Success : ServerRequestState::Error;
    };
    ServerRequestBlockerWindow& blocker =
        _uiWindowsManager.Show<ServerRequestBlockerWindow>(std::move(data), true);
    co_await blocker.DoServerRequest(token);
    if (token.IsCancellationRequested()) co_return std::nullopt;
    // Still empty when the fetch failed.
    co_return *kept;
}

// The pointer leads into the cached list, so it must not be kept across a fetch.
MailItem* MailManager::GetFirstCachedMail() {
    std::vector<MailItem>& box = _serverManager.CachedMailItems();
    return box.empty() ? nullptr : &box.front();
}

bool MailManager::CanShowMailPoi() {
    if (!_locksResolver.IsUnlocked(_mailConfig.MailLock)) return false;
    const std::vector<MailItem>& box = _serverManager.CachedMailItems();
    return std::any_of(box.begin(), box.end(), [](const MailItem& mail) { return !mail.IsClaimed; });
}

// Claims one mail behind a blocker window, then grants and shows its rewards. If the server
// commits the claim but the reply is lost, this returns false and the id leaves _claimsInFlight;
// the next server fetch shows the mail claimed but unrecorded, and Reconcile grants it.
engine::Task<bool> MailManager::ClaimMailCall(MailItem* mailItem, float delayForClaimLoading,
                                              engine::CancellationToken token) {
    if (!mailItem || mailItem->IsClaimed) co_return false;
    // The mail object may be replaced by a fetch while the claim runs: its copy is claimed.
    const MailItem mail = *mailItem;
    const std::string id = mail.UniqueId.value_or("");
    ServerRequestBlockerWindow::ShowData data;
    data.DelayForShow = delayForClaimLoading;
    data.ServerRequestCallback = [this, mail, token]() -> engine::Task<ServerRequestState> {
        co_return co_await ClaimMailAsync(mail, token);
    };
    // Entered before the request starts, so a poll that sees the claim committed before the reply
    // arrives leaves the grant to this call.
    _claimsInFlight.insert(id);
    bool claimed = false;
    try {
        ServerRequestBlockerWindow& blocker =
            _uiWindowsManager.Show<ServerRequestBlockerWindow>(std::move(data), true);
        claimed = co_await blocker.DoServerRequest(token);
    } catch (...) {
        // On cancellation the entry is left alone, as the set may be gone with the manager.
        if (!token.IsCancellationRequested()) _claimsInFlight.erase(_claimsInFlight.find(id));
        throw;
    }
    if (token.IsCancellationRequested()) co_return false;
    // No await lies between this erase and RecordGranted, so a poll cannot slip in and find the
    // mail neither in flight nor recorded.
    _claimsInFlight.erase(_claimsInFlight.find(id));
    if (!claimed) co_return false;
    // A poll may have seen the claim committed first and granted it already.
    for (MailItem& cached : _serverManager.CachedMailItems())
        if (cached.UniqueId == id) cached.IsClaimed = true;
    if (!WasGranted(id)) {
        // Recorded before the rewards are applied and shown: polls go on while the reward window
        // is open and must already find the id.
        RecordGranted(id);
        std::vector<AppliedRewardData> applied = ClaimRewards(mail.Items);
        if (!applied.empty())
            co_await _rewardWindowHelper.DisplayRewards(std::move(applied), token, false, true);
    }
    OnClaimed.Invoke();
    co_return true;
}

// The mail is taken by reference, so the caller has to keep it alive until the task is done.
engine::Task<ServerRequestState> MailManager::ClaimMailAsync(const MailItem& mailItem,
                                                             engine::CancellationToken token) {
    const bool claimed = co_await _serverManager.ClaimMail(mailItem.UniqueId.value_or(""), token);
    co_return claimed ? ServerRequestState::Success : ServerRequestState::Error;
}

// A mail without items yields an empty list, and ClaimMailCall then opens no reward window.
std::vector<AppliedRewardData> MailManager::ClaimRewards(const std::optional<std::vector<ItemData>>& items) {
    if (!items || items->empty()) return {};
    return _rewardsApplier.ApplyRewards(_serverRewardsHelper.ConvertRewards(items), "Mail");
}

// Converts only; nothing is granted, unlike ClaimRewards.
std::vector<ResourceData> MailManager::GetRewards(const std::optional<std::vector<ItemData>>& items) {
    return _serverRewardsHelper.ConvertRewards(items);
}

engine::Task<bool> MailManager::DeleteMailCall(MailItem* mailItem, float delayForShowLoading,
                                               engine::CancellationToken token) {
    if (!mailItem) co_return false;
    // The id is copied because a fetch during the request may replace the mail object.
    const std::string id = mailItem->UniqueId.value_or("");
    ServerRequestBlockerWindow::ShowData data;
    data.DelayForShow = delayForShowLoading;
    data.ServerRequestCallback = [this, id, token]() -> engine::Task<ServerRequestState> {
        const bool deleted = co_await _serverManager.DeleteMail(id, token);
        co_return deleted ? ServerRequestState::Success : ServerRequestState::Error;
    };
    ServerRequestBlockerWindow& blocker =
        _uiWindowsManager.Show<ServerRequestBlockerWindow>(std::move(data), true);
    const bool deleted = co_await blocker.DoServerRequest(token);
    // A cancelled delete may have outlived the manager's scope; the listeners are gone with it.
    if (token.IsCancellationRequested()) co_return false;
    OnDeleted.Invoke();
    co_return deleted;
}

// Parses a mail's texts once per id and message. A changed message under the same id is parsed
// again and replaces the entry, and with it the content behind a pointer returned earlier.
const MailContent* MailManager::GetContent(const MailItem& mailItem) {
    // Static, so the references below stay valid when the mail has no id or message.
    static const std::string none;
    const std::string& id = mailItem.UniqueId ? *mailItem.UniqueId : none;
    const std::string& message = mailItem.Message ? *mailItem.Message : none;
    auto it = _contents.find(id);
    if (it == _contents.end() || it->second.message != message) {
        // A failed parse is cached as an empty content, so the error is logged once for that
        // message and not on every call.
        CachedContent cached{message, std::nullopt};
        MailContent content;
        if (MailContent::TryParse(message, content))
            cached.content = std::move(content);
        else
            engine::Log::Error("The texts of mail " + id + " do not parse; it shows none");
        it = _contents.insert_or_assign(id, std::move(cached)).first;
    }
    return it->second.content ? &*it->second.content : nullptr;
}

bool MailManager::WasGranted(const std::string& id) const {
    const std::vector<std::string>& granted = _grants.Value().GrantedMailIds;
    return std::find(granted.begin(), granted.end(), id) != granted.end();
}

// SetChanged has to follow the edit, as it is what reports the state as modified.
void MailManager::RecordGranted(const std::string& id) {
    MailGrantsState& state = _grants.Value();
    state.GrantedMailIds.push_back(id);
    state.SetChanged();
}

// Brings the record in line with the server's box. With Adopted set, a record of A and D and a box
// of A claimed, B claimed and C unclaimed, B is owed, D is dropped, the record becomes A and B,
// and B's rewards are granted.
void MailManager::Reconcile(const std::vector<MailItem>& box) {
    MailGrantsState& state = _grants.Value();
    bool changed = false;
    std::vector<const MailItem*> owed;
    for (const MailItem& mail : box) {
        if (!mail.IsClaimed || !mail.UniqueId) continue;
        const std::string& id = *mail.UniqueId;
        // Mails in flight are left to ClaimMailCall, which records and grants them itself.
        if (_claimsInFlight.count(id) || WasGranted(id)) continue;
        if (!state.Adopted) {
            // A record new to this save: the claimed mails were granted before it kept count.
            state.GrantedMailIds.push_back(id);
            changed = true;
            continue;
        }
        owed.push_back(&mail);
    }
    // Set even when the first box is empty, so a claimed mail that turns up later counts as owed.
    if (!state.Adopted) {
        state.Adopted = true;
        changed = true;
    }
    // Ids gone from the box are never seen again.
    const auto gone =
        std::remove_if(state.GrantedMailIds.begin(), state.GrantedMailIds.end(), [&](const std::string& id) {
            return std::none_of(box.begin(), box.end(),
                                [&](const MailItem& mail) { return mail.UniqueId == id; });
        });
    if (gone != state.GrantedMailIds.end()) {
        state.GrantedMailIds.erase(gone, state.GrantedMailIds.end());
        changed = true;
    }
    std::vector<std::optional<std::vector<ItemData>>> grants;
    for (const MailItem* mail : owed) {
        engine::Log::Info("Mail " + mail->UniqueId.value_or("") +
                          " was claimed without its reply; granted now");
        state.GrantedMailIds.push_back(*mail->UniqueId);
        // Copied, so the grants below no longer depend on the box.
        grants.push_back(mail->Items);
        changed = true;
    }
    if (changed) state.SetChanged();
    // Granted only after the ids are recorded and the state is marked changed. The applied rewards
    // are discarded, so no reward window opens for them.
    for (const auto& items : grants) ClaimRewards(items);
}

}  // namespace game

#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Mail/MailContent.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/Mail/MailGrantsState.h"
#include "game/UI/Server/ServerRequestState.h"
#include "game/Utils/Event.h"

namespace game {

class LocksResolver;
class MailConfig;
class RewardsApplier;
class RewardWindowHelper;
class ServerManager;
class ServerRewardsHelper;
class UiWindowsManager;

// The mailbox of the hub: polls it while the meta scene's scope lives, claims and deletes mails
// through the request blocker, grants what a claim brought (once per mail, under "Mail") and says
// whether the mail badge shows. The mailbox is the server manager's cached list.
class MailManager final : public engine::IAsyncStartEntry {
public:
    using Interfaces = engine::TypeList<engine::IAsyncStartEntry>;
    using Dependencies = engine::TypeList<const MailConfig&, ServerManager&, UiWindowsManager&,
                                          RewardsApplier&, RewardWindowHelper&, LocksResolver&,
                                          ServerRewardsHelper&, LazyState<MailGrantsState>&>;

    MailManager(const MailConfig& mailConfig, ServerManager& serverManager,
                UiWindowsManager& uiWindowsManager, RewardsApplier& rewardsApplier,
                RewardWindowHelper& rewardWindowHelper, LocksResolver& locksResolver,
                ServerRewardsHelper& serverRewardsHelper, LazyState<MailGrantsState>& grants);

    Event<> OnClaimed;
    Event<> OnDeleted;
    // Whether the mail badge should show, after every fetch.
    Event<bool> OnShowPoi;

    // The polling loop: a silent fetch at once, then every CheckMailDelay seconds of game time.
    engine::Task<void> StartAsync(engine::CancellationToken token) override;

    // A fetch without any window; raises OnShowPoi. None when the fetch failed.
    engine::Task<std::optional<std::vector<MailItem>>> GetMailItemsSilenceCall(
        engine::CancellationToken token);
    // A fetch behind the request blocker (its error view offers retries). None when it failed.
    engine::Task<std::optional<std::vector<MailItem>>> GetMailItemsCall(float delayForShowLoading,
                                                                        engine::CancellationToken token);
    // The first mail of the cached list, or none.
    MailItem* GetFirstCachedMail();
    // The badge: the mail lock is open and a cached mail is unclaimed.
    bool CanShowMailPoi();

    // Claims through the blocker and grants the rewards once the server confirmed it; false for no
    // mail, a claimed mail or a failed claim (nothing granted then).
    engine::Task<bool> ClaimMailCall(MailItem* mailItem, float delayForClaimLoading,
                                     engine::CancellationToken token);
    engine::Task<ServerRequestState> ClaimMailAsync(const MailItem& mailItem,
                                                    engine::CancellationToken token);
    // Grants the items under "Mail"; empty for none.
    std::vector<AppliedRewardData> ClaimRewards(const std::optional<std::vector<ItemData>>& items);
    // The items as rewards, for display; nothing granted.
    std::vector<ResourceData> GetRewards(const std::optional<std::vector<ItemData>>& items);
    // Deletes through the blocker; OnDeleted is raised whatever the outcome.
    engine::Task<bool> DeleteMailCall(MailItem* mailItem, float delayForShowLoading,
                                      engine::CancellationToken token);

    // The mail's parsed texts, read once per mail; none (logged once with the mail's id) when its
    // Message does not parse.
    const MailContent* GetContent(const MailItem& mailItem);
    // The seconds between two polls as configured, or 1 when that is not a usable value.
    float CheckMailDelay() const;
    // Whether the mail's rewards were granted here (its claim confirmed).
    bool WasGranted(const std::string& id) const;

private:
    // Grants the claimed mails that were never granted, drops granted ids gone from the box.
    void Reconcile(const std::vector<MailItem>& box);
    void RecordGranted(const std::string& id);

    const MailConfig& _mailConfig;
    ServerManager& _serverManager;
    UiWindowsManager& _uiWindowsManager;
    RewardsApplier& _rewardsApplier;
    RewardWindowHelper& _rewardWindowHelper;
    LocksResolver& _locksResolver;
    ServerRewardsHelper& _serverRewardsHelper;
    LazyState<MailGrantsState>& _grants;
    // Claims sent and not yet answered: a poll leaves them to their own reply.
    std::multiset<std::string> _claimsInFlight;
    struct CachedContent {
        std::string message;
        std::optional<MailContent> content;
    };
    std::unordered_map<std::string, CachedContent> _contents;
};

}  // namespace game

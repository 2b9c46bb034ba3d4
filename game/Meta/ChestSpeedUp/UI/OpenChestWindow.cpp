/*
 * Drives the window for one waiting chest: it shows the chest and lets the player open it for
 * currency or cut its wait. Inject stores the services and subscribes to speed-up availability and
 * language changes, Start wires the buttons, and Initialize fills in the chest and must run before
 * opening or speeding up does anything. The window keeps its own copy of the chest state while the
 * real entry stays in the chests queue, so the paid opening and the speed-ups first pull the
 * current opening time from that entry. Almost every service may be null, and the step that needs
 * it is then skipped or given a default.
 */
#include "game/Meta/ChestSpeedUp/UI/OpenChestWindow.h"

#include <utility>

#include "engine/core/CancellationToken.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/LevelMode.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/ChestSpeedUp/ChestSpeedUpModule.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/SubscriptionType.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "game/Utils/EnumExtensions.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void OpenChestWindow::Inject(IdleChestsModule* chests, ChestSpeedUpModule* speedUps, LootBoxModule* lootBoxes,
                             UiWindowsManager* windows, AdvertisementManager* advertisement,
                             IAnalyticsProvider* analytics, ILevelPassStatistic* levels,
                             INoAdsProvider* noAds, IdleSubscriptionsModule* subscriptions,
                             RewardWindowHelper* rewards, ITimeProvider* time,
                             ILocalizationManager* localization,
                             engine::ISubscriber<ChestSpeedUpAvailableEvent>* speedUpAvailable) {
    _chests = chests;
    _speedUps = speedUps;
    _lootBoxes = lootBoxes;
    _windows = windows;
    _advertisement = advertisement;
    _analytics = analytics;
    _levels = levels;
    _noAds = noAds;
    _subscriptions = subscriptions;
    _rewards = rewards;
    _time = time;
    _localization = localization;
    // Runs after the assignments because it reads both the speed-up module and the localization
    // just stored.
    RefreshSpeedUpTexts();
    if (speedUpAvailable)
        _speedUpAvailable = speedUpAvailable->Subscribe([this](const ChestSpeedUpAvailableEvent& message) {
            // The ad button appears on this event only when no free time remains, so free hours
            // are used up before an ad is offered.
            OfferSpeedUps(message.IsAvailable && _speedUps && !_speedUps->HasFreeTime());
        });
    // The subscription calls back into this object, so it is held in a member and released in
    // OnDestroy.
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&OpenChestWindow::OnLanguageChanged>(*this)));
}

void OpenChestWindow::Start() {
    const engine::CancellationToken token = DestroyCancellationToken();
    // Every listener captures this; binding it to the destroy token ends it together with the
    // component.
    if (engine::Button* button = _openNowButton.Get())
        button->OnClick().AddListener([this] { OpenNow(); }).AddTo(token);
    for (const engine::Ref<engine::Button>& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(token);
    if (engine::Button* button = _adSpeedUpButton.Get())
        button->OnClick().AddListener([this] { SpeedUp(true).Forget(); }).AddTo(token);
    if (engine::Button* button = _freeHoursSpeedUpButton.Get())
        button->OnClick().AddListener([this] { SpeedUp(false).Forget(); }).AddTo(token);
}

void OpenChestWindow::OnDestroy() {
    // These three subscriptions are not tied to the destroy token and their handlers use this
    // window, so they are dropped here by hand.
    _timeUp.reset();
    _languageChanges.reset();
    _speedUpAvailable.Dispose();
}

std::string OpenChestWindow::PartsCountText(std::int32_t from, std::int32_t to) {
    if (from == to) return "x" + std::to_string(from);
    return "x" + std::to_string(from) + "-" + std::to_string(to);
}

void OpenChestWindow::Initialize(const ChestState& chestState, const ChestResourceData& chestData) {
    // The state is copied, but the data is kept by address and must outlive the window.
    _chestState = chestState;
    _chestData = &chestData;
    // Dropping the previous subscription before Setup keeps a repeated Initialize from closing the
    // window through the earlier chest's time-up.
    _timeUp.reset();
    if (IdleMetaChest* chest = _chest.Get()) {
        chest->Setup(chestState, &chestData);
        _timeUp.emplace(chest->OnTimeUp.Subscribe([this] { Close(); }));
    }
    const ChestType type = chestData.Type;
    // Each look covers the plain type and its Exp twin. A type outside these six leaves all the
    // titles and boxes hidden.
    const bool common = type == ChestType::Common || type == ChestType::CommonExp;
    const bool super = type == ChestType::Super || type == ChestType::SuperExp;
    const bool mega = type == ChestType::Mega || type == ChestType::MegaExp;
    for (auto [look, shown] :
         {std::pair{&_commonTitle, common}, std::pair{&_commonBox, common}, std::pair{&_superTitle, super},
          std::pair{&_superBox, super}, std::pair{&_megaTitle, mega}, std::pair{&_megaBox, mega}})
        if (engine::SceneObject* object = look->Get()) object->SetActive(shown);
    if (engine::Text* text = _partsCountText.Get()) {
        // Both bounds stay 0 when there is no loot box module or contents config, and the label
        // then reads "x0".
        std::int32_t from = 0;
        std::int32_t to = 0;
        if (_lootBoxes && chestData.ContentsConfig.Get())
            _lootBoxes->GetPartsDropCount(*chestData.ContentsConfig.Get(), from, to);
        text->SetText(PartsCountText(from, to));
    }
    OfferSpeedUps(_speedUps && _speedUps->IsSpeedUpAvailable());
}

void OpenChestWindow::OfferSpeedUps(bool adSpeedUp) {
    const bool freeTime = _speedUps && _speedUps->HasFreeTime();
    if (engine::Text* text = _freeHoursCountText.Get()) {
        // Integer division drops the started hour: 2 h 59 min shows "2", and 40 minutes shows "0"
        // even though the button depends on HasFreeTime and not on this number.
        const std::int64_t hours =
            _speedUps ? _speedUps->GetFreeTimeLeft().Ticks() / engine::TimeSpan::TicksPerHour : 0;
        text->SetText(std::to_string(hours));
    }
    if (engine::Button* button = _freeHoursSpeedUpButton.Get()) button->GetObject().SetActive(freeTime);
    if (engine::Button* button = _adSpeedUpButton.Get()) button->GetObject().SetActive(adSpeedUp);
}

void OpenChestWindow::RefreshSpeedUpTexts() {
    if (!_speedUps) return;
    const engine::TimeSpan time = _speedUps->GetSpeedUpTime();
    // Without a localization manager the overload that needs none is used, so the labels still get
    // a text.
    const std::string text = _localization
                                 ? FormatExtensions::PrettifyShort(time, *_localization, false, false)
                                 : FormatExtensions::PrettifyShort(time, false, false);
    for (const engine::Ref<engine::Text>& ref : _hoursSpeedUp)
        if (engine::Text* label = ref.Get()) label->SetText(text);
}

ChestState* OpenChestWindow::QueuedEntry() {
    if (!_chests || !_chestState) return nullptr;
    // Queue slots are optionals and may be empty. The match is by Guid because the window holds a
    // copy, whose address says nothing about the queue. The returned pointer refers into the queue
    // itself, so look it up again after anything that may change the queue, such as an await.
    for (std::optional<ChestState>& entry : _chests->ChestsQueue())
        if (entry && entry->Guid == _chestState->Guid) return &*entry;
    return nullptr;
}

std::int32_t OpenChestWindow::MinutesLeft() const {
    if (!_chestState) return 0;
    // OpenTime is compared in ticks. With 90 seconds left the result is 1, with 59 seconds it is
    // 0, and a moment already past gives 0 instead of a negative count. Without a time provider
    // now counts as 0, so the whole OpenTime is taken as the wait.
    const std::int64_t now = _time ? _time->GetTime().Ticks() : 0;
    const std::int64_t left = _chestState->OpenTime - now;
    return left <= 0 ? 0 : static_cast<std::int32_t>(left / engine::TimeSpan::TicksPerMinute);
}

void OpenChestWindow::SendSpeedUpEvent(std::int32_t timeOld, std::int32_t timeNew,
                                       std::string_view currency) {
    if (!_analytics || !_chestData) return;
    // Progress falls back to 1 when there is no level statistic.
    const std::int32_t progress = _levels ? _levels->WavesCount(LevelMode::Main) : 1;
    AnalyticsParameters parameters{
        {"ChestName", _chestData->Id()},
        {"ChestRarity", AnalyticsEnum{EnumExtensions::ToStringCached(_chestData->Type)}},
        {"CurrentMainProgress", progress},
        {"TimeOld", std::to_string(timeOld)},
        {"TimeNew", std::to_string(timeNew)},
        {"Currency", std::string(currency)}};
    _analytics->TrackEvent(SpeedUpEvent, parameters, AnalyticsNetworkType::DefaultNetworks);
}

void OpenChestWindow::OpenNow() {
    if (!_chests || !_chestState || !_chestData) return;
    // A speed-up moves the queued entry, so its opening time is copied over before the minutes are
    // measured and the chest is handed on for payment.
    if (const ChestState* queued = QueuedEntry()) _chestState->OpenTime = queued->OpenTime;
    // Measured before the opening, as the event reports the wait that was skipped.
    const std::int32_t timeOld = MinutesLeft();
    const ChestState entry = *_chestState;
    std::vector<AppliedRewardData> applied;
    // Any refusal ends in the replenish window; this window stays open behind it, and no event is
    // sent.
    if (!_chests->TryOpenChestPaid(entry, *_chestData, "meta", applied)) {
        if (_windows) _windows->Show<ReplenishGemsWindow>(ReplenishWindowShowData{}, true);
        return;
    }
    SendSpeedUpEvent(timeOld, 0, "crytals");
    // The empty token keeps the reward display independent of this window, which closes right
    // after without waiting for it.
    if (_rewards)
        _rewards->DisplayRewards(std::move(applied), engine::CancellationToken(), false, false).Forget();
    Close();
}

engine::Task<void> OpenChestWindow::SpeedUp(bool byAd) {
    if (!_speedUps || !_chestState) co_return;
    if (const ChestState* queued = QueuedEntry()) _chestState->OpenTime = queued->OpenTime;
    const std::int32_t timeOld = MinutesLeft();
    // A call with byAd false but no free time left does not stop here; it falls through to the ad
    // below.
    if (!byAd && _speedUps->HasFreeTime()) {
        ChestState* entry = QueuedEntry();
        // SpeedUp works on the queue's own entry, and the new opening time is then copied back so
        // that MinutesLeft below reports the shortened wait.
        if (entry && _speedUps->SpeedUp(*entry, true)) {
            _chestState->OpenTime = entry->OpenTime;
            SendSpeedUpEvent(timeOld, MinutesLeft(), "freeHours");
        }
        RefreshSpeedUpTexts();
        co_return;
    }
    // The flag stops a second tap from starting another ad while the first is still being awaited.
    if (_watchingAd || !_advertisement) co_return;
    _watchingAd = true;
    // The window may go while the ad plays: the speed-up still goes to the queued chest.
    const engine::Ref<OpenChestWindow> self(this);
    // Copied to locals so that the code after the await can use them without reading members
    // through this.
    ChestSpeedUpModule* speedUps = _speedUps;
    IdleSubscriptionsModule* subscriptions = _subscriptions;
    const bool watched = co_await _advertisement->ShowAD(std::string(AdPlacement), false);
    OpenChestWindow* live = self.Get();
    if (live) live->_watchingAd = false;
    if (watched && live) {
        // Looked up afresh because the chest may have left the queue while the ad played; then
        // nothing is sped up and no event is sent.
        ChestState* entry = live->QueuedEntry();
        if (entry && speedUps->SpeedUp(*entry, false)) {
            live->_chestState->OpenTime = entry->OpenTime;
            // With ads switched off the same path is reported as "noads" instead of "ad".
            const bool noAds = live->_noAds && live->_noAds->NoAds();
            live->SendSpeedUpEvent(timeOld, live->MinutesLeft(), noAds ? "noads" : "ad");
        }
    }
    // Checked whether or not the ad was watched: the subscription is offered once no further
    // speed-up is available and the module allows the pop-up.
    if (!speedUps->IsSpeedUpAvailable() && subscriptions &&
        subscriptions->CanShowSubscriptionPopUp(SubscriptionType::SpeedyPass))
        subscriptions->OpenSubscriptionBuyPopUp(SubscriptionType::SpeedyPass, SpeedyPassSource, false)
            .Forget();
}

void OpenChestWindow::Close() {
    // Several paths end here, such as the buttons, the time-up event and a paid opening, so a
    // second call on an object already queued for destruction must do nothing.
    if (GetObject().IsDestroyQueued()) return;
    // The manager removes the window only if this is the instance it holds; otherwise the object
    // is destroyed directly.
    if (_windows && _windows->Get<OpenChestWindow>() == this) {
        _windows->Destroy<OpenChestWindow>(this);
        return;
    }
    engine::Destroy(GetObject());
}

}  // namespace game

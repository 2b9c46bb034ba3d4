/*
 * Draws one calendar day and turns a tap on it into a claim. Initialize receives the day's data
 * and rebuilds the whole look from it, so it can be called again after a day reset; the view ends
 * up locked, claimable or claimed. A tap hands the stored index and calendar to the login module
 * and then applies the claimed look. The data is kept so that the texts can be rebuilt when the
 * language changes.
 */
#include "game/Meta/Calendar/UI/LoginRewardView.h"

#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/LevelMode.h"
#include "game/Data/LootBox/WaveLootBoxConfig.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/Calendar/UI/PartsCountView.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

namespace {

// One pulse takes two steps, up and down, so 0.4 + 0.4 = 0.8 in tween time.
constexpr float kPulseStep = 0.4f;
constexpr float kPulseLowScale = 0.95f;

// Unset references are skipped, so a layout may leave out any of the optional parts.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool value) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(value);
}

void SetActive(const engine::Ref<engine::Text>& text, bool value) {
    if (engine::Text* t = text.Get()) t->GetObject().SetActive(value);
}

}  // namespace

void LoginRewardView::Inject(LoginRewardModule& loginRewardModule, ILocalizationManager* localizationManager,
                             LevelPassStatisticModule* levelPassStatistic) {
    _loginRewardModule = &loginRewardModule;
    _localizationManager = localizationManager;
    _levelPassStatistic = levelPassStatistic;
}

void LoginRewardView::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener([this] { ReceiveReward(); }).AddTo(DestroyCancellationToken());
}

// The pulse animates a transform under this view, so it is stopped before the view goes away.
void LoginRewardView::OnDestroy() {
    _pulse.Kill();
}

void LoginRewardView::Initialize(const LoginRewardData& loginRewardData) {
    _data = loginRewardData;
    _config = loginRewardData.LoginRewardConfig;
    if (engine::Button* button = _button.Get()) button->SetInteractable(loginRewardData.IsAvailable);
    SetTexts();
    ShowDay();
    SetActive(_completedState, false);

    if (ResourceView* cell = _resourceView.Get()) {
        const ResourceData& shown = loginRewardData.ResourceData;
        cell->Setup(ResourceData(shown.resource, shown.count, false, shown.inventoryData, shown.equipped),
                    false, EquipType::None);
    }

    SetActive(_badge, loginRewardData.IsAvailable);
    PulsateHighlight(loginRewardData.IsAvailable);
    SetActive(_blocker, !loginRewardData.IsAvailable);

    // Cleared first because the view is reused: a day that is not available must not keep an index
    // from an earlier call, as ReceiveReward claims only when one is set.
    _index.reset();
    if (loginRewardData.IsAvailable) {
        _index = loginRewardData.Number;
        ShowClaim();
        // Has to follow the steps above. For a day both unlocked and claimed, they have just
        // enabled the button, shown the badge and started the pulse, and CompletedState undoes all
        // three.
        if (loginRewardData.RewardState) CompletedState();
    }
    SetupPartsCount();
}

void LoginRewardView::SetupPartsCount() {
    PartsCountView* parts = _partsCountView.Get();
    if (!parts || !_data) return;
    // A dynamic_cast of a null pointer gives null, so a day without a resource, a reward other
    // than a chest and a chest with other contents all end with box null and the parts count
    // hidden.
    const auto* chest = dynamic_cast<const ChestResourceData*>(_data->ResourceData.resource);
    const auto* box = chest ? dynamic_cast<const WaveLootBoxConfig*>(chest->ContentsConfig.Get()) : nullptr;
    parts->GetObject().SetActive(box != nullptr);
    if (!box || box->Levels().empty()) return;
    // The count of the level a pull would use now, so that the day promises what the chest gives.
    const std::int32_t waves = _levelPassStatistic ? _levelPassStatistic->WavesCount(LevelMode::Main) : 1;
    parts->Setup(box->GetDropPartsCountByWave(waves).second, 0.0f);
}

void LoginRewardView::SetTexts() {
    // Set before the early return, so the day number is written even when there is no data or item
    // name to show.
    _dayText.SetText(_localizationManager, {_day});
    engine::Text* name = _nameText.Get();
    if (!name || !_data || !_data->LocalizableItem || !_localizationManager) return;
    name->SetText(LocalizationExtensions::Localize(*_data->LocalizableItem, *_localizationManager).first);
}

void LoginRewardView::ReloadReward() {
    SetTexts();
    SetActive(_completedState, false);
}

void LoginRewardView::ReceiveReward() {
    if (_index && _config && _loginRewardModule) {
        // The list is not used after the call; the window shows the rewards from its own
        // OnRewardReceived handler.
        std::vector<AppliedRewardData> rewards;
        _loginRewardModule->ReceiveReward(*_index, *_config, rewards);
    }
    CompletedState();
}

void LoginRewardView::ShowDay() {
    _dayText.SetActive(true);
    SetActive(_claimText, false);
    SetActive(_claimedText, false);
}

void LoginRewardView::ShowClaim() {
    _dayText.SetActive(false);
    SetActive(_claimText, true);
    SetActive(_claimedText, false);
}

void LoginRewardView::ShowClaimed() {
    _dayText.SetActive(false);
    SetActive(_claimText, false);
    SetActive(_claimedText, true);
}

// Shared by a fresh claim and by Initialize for a day claimed earlier, so both look the same.
// Disabling the button keeps the day from being tapped a second time.
void LoginRewardView::CompletedState() {
    ShowClaimed();
    SetActive(_completedState, true);
    SetActive(_badge, false);
    _pulse.Kill();
    SetActive(_highlight, false);
    if (engine::Button* button = _button.Get()) button->SetInteractable(false);
}

void LoginRewardView::PulsateHighlight(bool isPulsatingOn) {
    // Stopping the old sequence first keeps two of them from scaling the same transform when
    // Initialize runs again.
    _pulse.Kill();
    engine::SceneObject* highlight = _highlight.Get();
    if (!highlight) return;
    engine::Transform& transform = highlight->GetTransform();
    // Back to full size before the early return, since a stopped pulse can leave any scale between
    // 0.95 and 1.
    transform.SetLocalScale(engine::Vector3(1.0f));
    highlight->SetActive(isPulsatingOn);
    if (!isPulsatingOn) return;
    // Starting at the low scale makes the sequence end where it began, 0.95 to 1 to 0.95, so it
    // repeats without a jump.
    transform.SetLocalScale(engine::Vector3(kPulseLowScale));
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(engine::TweenScale(transform, 1.0f, kPulseStep));
    sequence.Append(engine::TweenScale(transform, kPulseLowScale, kPulseStep));
    sequence.SetLoops(-1).SetLink(GetObject());
    _pulse = sequence;
}

void LoginRewardView::OnLanguageChanged(const LocalizationChanged&) {
    // Before the first Initialize there is nothing to translate; that call sets the texts itself.
    if (_data) SetTexts();
}

}  // namespace game

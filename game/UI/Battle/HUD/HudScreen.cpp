/*
 * Keeps the battle HUD's texts, bars and pop-ups in step with the run. Start launches a coroutine
 * that first subscribes to messages and writes the counters, then waits until the player is
 * initialized, and only then hooks health, fills in the damage and lifts the splash. From there on
 * handlers push changes into their texts, while Update redraws just the damage vignette from the
 * health fraction that RefreshHealth stores. Inject must come first, and the callbacks, which hold
 * a bare pointer to this screen, are dropped in Dispose and OnDestroy.
 */
#include "game/UI/Battle/HUD/HudScreen.h"

#include <array>
#include <cmath>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/RunRecord/ViewersController.h"
#include "game/Battle/Skills/ActiveSkillsController.h"
#include "game/Battle/Skills/PassiveSkillsController.h"
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/UI/Battle/HUD/ActiveSkillButton.h"
#include "game/UI/Battle/HUD/PopUps/PlayPausePopUp.h"
#include "game/UI/Battle/HUD/PopupTextMovingUp.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

HudScreenShowData::HudScreenShowData(LevelMode mode) {
    if (mode == LevelMode::Hard || mode == LevelMode::WorldBoss)
        _name = "HudScreen_" + std::string(engine::EnumName(mode));
}

// Keeps addresses only, so everything passed in has to outlive the screen's use of it.
void HudScreen::Inject(IdleLevelDataHolder& levelDataHolder, ObjectPool& pool, IPlayer& player,
                       IDefinitionsProvider& definitionsProvider, IdleStatUtil* statsUtil,
                       ViewersController* viewersController, IdleExperienceController& experienceController,
                       IBattleResourceController& battleResourceController, engine::Container& container,
                       engine::ISubscriber<ResourceReceivedInBattleEvent>& resourceReceived,
                       engine::ISubscriber<ExperienceCountChanged>& experienceChanged,
                       engine::ISubscriber<StatUpgradedEvent>& statUpgraded) {
    _levelDataHolder = &levelDataHolder;
    _pool = &pool;
    _player = &player;
    _definitionsProvider = &definitionsProvider;
    _statsUtil = statsUtil;
    _viewersController = viewersController;
    _experienceController = &experienceController;
    _battleResourceController = &battleResourceController;
    _container = &container;
    _resourceReceived = &resourceReceived;
    _experienceChanged = &experienceChanged;
    _statUpgraded = &statUpgraded;
}

bool HudScreen::ShowsMainResource(LevelMode mode) {
    return LevelModeExtensions::GiveResourcesImmediately(mode) || mode == LevelMode::GoldRush;
}

float HudScreen::RoundGain(float amount) {
    // nearbyint settles halves by the current rounding mode, to even by default: 0.125 becomes
    // 12.5, then 12, then 0.12, while 0.375 becomes 37.5, then 38, then 0.38.
    return std::nearbyint(amount * static_cast<float>(RoundedVal)) / static_cast<float>(RoundedVal);
}

void HudScreen::Show() {
    GetObject().SetActive(true);
    if (_levelDataHolder)
        engine::Log::Info("HUD shown (" + std::string(engine::EnumName(_levelDataHolder->Mode)) + ")");
}

void HudScreen::Hide() {
    GetObject().SetActive(false);
    if (_levelDataHolder)
        engine::Log::Info("HUD hidden (" + std::string(engine::EnumName(_levelDataHolder->Mode)) + ")");
}

void HudScreen::Awake() {
    // Covers the HUD before its first values are in; StartAsync takes it down as its last step.
    if (engine::SceneObject* splash = _splashScreen.Get()) splash->SetActive(true);
}

void HudScreen::Start() {
    StartAsync(DestroyCancellationToken()).Forget();
}

engine::Task<void> HudScreen::StartAsync(engine::CancellationToken token) {
    if (!_levelDataHolder) co_return;
    const LevelMode mode = _levelDataHolder->Mode;
    // Set before the subscriptions, because the resource handler compares against it and
    // WriteResourceCount returns early while it is null.
    _mainResource = &LevelModeExtensions::GetMainResource(mode, *_definitionsProvider);
    const bool showResource = ShowsMainResource(mode);
    if (engine::Image* image = resImage.Get()) {
        image->SetSprite(_mainResource->Icon());
        image->GetObject().SetActive(showResource);
    }
    if (engine::Image* image = expImage.Get()) {
        GameResourceBase* experience = nullptr;
        if (_definitionsProvider->TryGet(ExperienceResource::ExperienceResourceName, experience) &&
            experience)
            image->SetSprite(experience->Icon());
    }
    if (engine::Text* text = resourcesCount.Get()) text->GetObject().SetActive(showResource);
    PreparePopups();

    // Subscribed before the first wait, so gains and upgrades that arrive while the player is
    // still starting are not lost.
    _subscriptions.push_back(
        _resourceReceived->Subscribe([this](const ResourceReceivedInBattleEvent& m) { Handle(m); }));
    _subscriptions.push_back(
        _experienceChanged->Subscribe([this](const ExperienceCountChanged& m) { Handle(m); }));
    _subscriptions.push_back(_statUpgraded->Subscribe([this](const StatUpgradedEvent&) { RefreshDamage(); }));
    // Effects are reported by the unit itself; with a player that is not a Unit, the damage text
    // follows stat upgrades alone.
    if (Unit* unit = dynamic_cast<Unit*>(_player)) {
        _subscriptions.push_back(
            unit->EffectAddedSub().Subscribe([this](const EffectAddedEvent&) { RefreshDamage(); }));
        _subscriptions.push_back(
            unit->EffectRemovedSub().Subscribe([this](const EffectRemovedEvent&) { RefreshDamage(); }));
    }

    WriteResourceCount();
    if (engine::Text* text = expCount.Get())
        text->SetText(FormatExtensions::Prettify(_experienceController->ExperienceCount()));

    // With no skills handed in this only hides the template button; the call after the wait can
    // bring it back.
    SetupSkillButtons();

    if (_viewersController) {
        _viewersChanged.emplace(
            _viewersController->OnViewersCountChanged.Subscribe([this](std::int32_t count) {
                if (engine::Text* text = viewersCount.Get()) text->SetText(FormatExtensions::Prettify(count));
            }));
    }

    while (!_player->IsInitialized()) {
        const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
        // false means the wait was cancelled by the destruction, so the coroutine leaves without
        // touching a member again.
        if (!waited) co_return;
    }
    // Awaited even when the player was ready at once, so what follows runs at least a frame after
    // Start.
    const bool settled = co_await engine::NextFrame(token).SuppressCancellationThrow();
    if (!settled) co_return;

    // Without skills handed in, the battle player's own: it makes them when it starts.
    if (_skills.empty()) {
        if (auto* core = dynamic_cast<PlayerCore*>(_player); core && core->ActiveSkillsController()) {
            // Borrowed pointers: the controller keeps the ownership, so the skills must live as
            // long as the buttons use them.
            for (const auto& skill : core->ActiveSkillsController()->Skills()) _skills.push_back(skill.get());
            // Reached only when the first call found no skills, so the copies are not made twice.
            if (!_skills.empty()) SetupSkillButtons();
        }
    }

    HookHealth();
    RefreshDamage();
    if (engine::Text* text = viewersCount.Get(); text && _viewersController)
        text->SetText(FormatExtensions::Prettify(_viewersController->GetViewersCount()));
    ChooseHealthPictures();
    // Last, so that the HUD is uncovered only once health, damage and pictures are in place.
    if (engine::SceneObject* splash = _splashScreen.Get()) splash->SetActive(false);
}

void HudScreen::SetupSkillButtons() {
    ActiveSkillButton* button = _activeSkillButton.Get();
    if (!button) return;
    if (_skills.empty()) {
        button->GetObject().SetActive(false);
        return;
    }
    // The copies go after the template, in skill order; the template keeps the first skill.
    engine::Transform* parent = button->GetTransform().Parent();
    // Starts at 1 because the template serves skill 0: three skills make two copies. They are
    // cloned before the template is bound below, so none starts out with the first skill in it.
    for (std::size_t i = 1; i < _skills.size(); ++i) {
        ActiveSkillButton& copy = engine::Instantiate(*_container, *button, parent, false);
        copy.Initialize(*_skills[i]);
        copy.GetObject().SetActive(true);
    }
    button->Initialize(*_skills.front());
    button->GetObject().SetActive(true);
}

void HudScreen::HookHealth() {
    // Old handlers go first, as they would otherwise keep reporting a previous health object.
    _healthChanged.reset();
    _maxHealthChanged.reset();
    Unit* unit = dynamic_cast<Unit*>(_player);
    _playerHealth = unit ? unit->Health() : nullptr;
    if (!_playerHealth) return;
    _healthChanged.emplace(_playerHealth->OnValueChanged.Subscribe(
        [this](float current, float maximum, float) { RefreshHealth(current, maximum); }));
    _maxHealthChanged.emplace(_playerHealth->OnMaxValueChanged.Subscribe(
        [this](float current, float maximum) { RefreshHealth(current, maximum); }));
    // The maximum first: reading it brings the value up to a changed maximum.
    const float maxValue = _playerHealth->MaxValue();
    // Two calls written as arguments would run in an unspecified order, hence the local for the
    // maximum.
    RefreshHealth(_playerHealth->Value(), maxValue);
}

void HudScreen::RefreshHealth(float current, float maximum) {
    // A maximum of 0 counts as empty instead of being divided by. 150 of 200 gives 0.75: the bar's
    // right anchor goes to 0.75 and the vignette curve is read at 0.25.
    _healthFraction = maximum > 0 ? current / maximum : 0.0f;
    if (engine::Image* bar = _healthBar.Get()) {
        if (engine::RectTransform* rect = bar->GetObject().GetRectTransform())
            rect->SetAnchorMax(engine::Vector2(_healthFraction, 0.5f));
    }
    if (engine::Text* text = _healthText.Get()) {
        _text = FormatExtensions::Prettify(current, false, false, true);
        _text += '/';
        FormatExtensions::AppendPrettified(_text, maximum, false, false, true);
        text->SetText(_text);
    }
}

void HudScreen::Update() {
    if (!_playerHealth) return;
    engine::Image* vignette = damageVignette.Get();
    if (!vignette) return;
    // Read and written back so that only alpha changes; the curve is evaluated at 0 with full
    // health and at 1 with none.
    engine::Color color = vignette->GetColor();
    color.a = vignetteCurve.Evaluate(1.0f - _healthFraction);
    vignette->SetColor(color);
}

void HudScreen::RefreshDamage() {
    engine::Text* text = totalDamage.Get();
    if (!text || !_statsUtil) return;
    // Decimals are dropped below 10000, where the short form still shows them.
    const float damage = _statsUtil->GetStatValue(ParamType::Damage);
    // The last flag is true at 9999 and false from 10000 on; fabs applies the same limit to
    // negative values.
    text->SetText(FormatExtensions::Prettify(damage, false, false, std::fabs(damage) < 10000.0f));
}

void HudScreen::ChooseHealthPictures() {
    bool shielded = false;
    if (auto* player = dynamic_cast<PlayerBase*>(_player); player && player->PassiveSkillsController()) {
        ShieldedHealthPassiveSkill* skill = nullptr;
        // Only the presence of the skill counts, not the object found. StartAsync asks once, so a
        // skill gained later leaves the pictures as they are.
        shielded = player->PassiveSkillsController()->TryGetSkill(skill);
    }
    if (engine::Image* icon = healthIcon.Get())
        icon->SetSprite(shielded ? shieldedHealthSprite : defaultHealthSprite);
    if (engine::Image* bar = _healthBar.Get())
        bar->SetSprite(shielded ? shieldedHealthBarSprite : defaultHealthBarSprite);
}

void HudScreen::WriteResourceCount() {
    engine::Text* text = resourcesCount.Get();
    if (!text || !_mainResource || !_battleResourceController) return;
    // Rewrites the whole total rather than adding the gain, so a missed or repeated message cannot
    // make it drift.
    text->SetText(FormatExtensions::Prettify(_battleResourceController->GetResourceCount(*_mainResource)));
}

void HudScreen::Handle(const ResourceReceivedInBattleEvent& message) {
    // A pop-up needs a positive gain of the mode's main resource with Trigger set; any other
    // message still refreshes the total.
    if (message.Count > 0 && message.Trigger && _mainResource && message.Resource == _mainResource) {
        const float rounded = RoundGain(message.Count);
        const engine::Image* image = resImage.Get();
        ShowPopup(_resourceCoinsPopupRoot.Get(), StringFormat::Format("{0}", {FormatArg(rounded)}),
                  image ? image->GetSprite() : nullptr);
    }
    WriteResourceCount();
}

void HudScreen::Handle(const ExperienceCountChanged& message) {
    if (engine::Text* text = expCount.Get()) text->SetText(FormatExtensions::Prettify(message.TotalAmount));
    // The total is already written, so a silent gain changes the number without a pop-up.
    if (!message.ShowPopup) return;
    const engine::Image* image = expImage.Get();
    ShowPopup(_resourceExpPopupRoot.Get(), FormatExtensions::Prettify(RoundGain(message.AddAmount)),
              image ? image->GetSprite() : nullptr);
}

void HudScreen::ShowPopup(engine::Transform* root, std::string_view text, const engine::SpritePtr& picture) {
    PopupTextMovingUp* prototype = _popupTextTemplate.Get();
    if (!prototype || !_pool) return;
    PopupTextMovingUp& popup = _pool->Get<PopupTextMovingUp>(prototype, root);
    // Filled in before it is shown, since a pooled pop-up may still carry the text and picture of
    // its last use.
    popup.Initialize(text, picture);
    popup.Show();
}

void HudScreen::PreparePopups() {
    PopupTextMovingUp* prototype = _popupTextTemplate.Get();
    if (!prototype || !_pool) return;
    // A gain's pop-up flies for under a second; the gains of the two counters come a few at a time
    // (at most two in flight in a long battle with hundreds of enemies), so four ahead leave room.
    constexpr std::size_t kPopupsMadeAhead = 4;
    // All four are held at once: releasing each inside the first loop would let the pool hand out
    // the same pop-up again. Both counters share the prototype, so these serve experience gains
    // too.
    std::array<PopupTextMovingUp*, kPopupsMadeAhead> made{};
    for (PopupTextMovingUp*& popup : made) {
        popup = &_pool->Get<PopupTextMovingUp>(prototype, _resourceCoinsPopupRoot.Get());
    }
    for (PopupTextMovingUp* popup : made) _pool->Release(static_cast<engine::Component*>(popup));
}

void HudScreen::AddPauseWindow(PauseWindowBase& window) {
    engine::Transform* container = pauseWindowContainer.Get();
    if (!container) return;
    window.GetTransform().SetParent(container, false);
    if (engine::RectTransform* rect = window.GetObject().GetRectTransform()) {
        // Zero offsets put the window's edges on its anchors; they are set after the new parent,
        // against which they count.
        rect->SetOffsetMin(engine::Vector2(0.0f));
        rect->SetOffsetMax(engine::Vector2(0.0f));
    }
}

void HudScreen::HandleBackButton() {
    for (PauseWindowBase* pause : GetComponentsInChildren<PauseWindowBase>()) {
        // Only the first active window gets the key; the settings open when there is none.
        if (pause->GetObject().ActiveInHierarchy()) {
            pause->HandleBackButton();
            return;
        }
    }
    if (PlayPausePopUp* settings = GetComponentInChildren<PlayPausePopUp>(true)) settings->Open();
}

void HudScreen::Dispose() {
    _healthChanged.reset();
    _maxHealthChanged.reset();
    _viewersChanged.reset();
    // Stops the vignette work in Update. The message subscriptions stay, so the counters go on
    // until OnDestroy.
    _playerHealth = nullptr;
}

void HudScreen::OnDestroy() {
    Dispose();
    _subscriptions.clear();
}

}  // namespace game

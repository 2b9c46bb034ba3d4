#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Battle/LevelSpace/IHudScreen.h"
#include "game/Battle/RunRecord/Experience/ExperienceEvents.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Battle/Units/IPartActiveSkill.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/LevelMode.h"
#include "game/Data/Skills/BasePartSkillData.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class ActiveSkillButton;
class GameResourceBase;
class Health;
class IBattleResourceController;
class IDefinitionsProvider;
class IPlayer;
class IdleExperienceController;
class IdleLevelDataHolder;
class IdleStatUtil;
class ObjectPool;
class PauseWindowBase;
class PopupTextMovingUp;
class ViewersController;

// The HUD's show parameters: the run's mode picks the template (HudScreen_Hard, HudScreen_WorldBoss;
// the class's own for the other modes).
struct HudScreenShowData : public IUIOverridePrefabName {
    explicit HudScreenShowData(LevelMode mode);
    const std::string& OverridePrefabName() const override { return _name; }

private:
    std::string _name;
};

// The window that stays on screen through a battle: health bar and vignette, the main resource and
// experience with their floating gains, damage, viewers and a button per active skill. A splash covers
// it until the player character is ready. The other battle widgets live in its template and run alone.
class HudScreen : public engine::Component,
                  public IUiWindow<HudScreen, HudScreenShowData>,
                  public IHudScreen,
                  public IBackButtonHandler,
                  public engine::IDisposable,
                  public engine::Injectable<HudScreen> {
public:
    static constexpr std::string_view TypeName = "HudScreen";
    static constexpr std::int32_t RoundedVal = 100;
    using ShowData = HudScreenShowData;
    using ActiveSkill = IPartActiveSkill<PartActiveSkillData>;

    engine::Ref<engine::Text> resourcesCount;
    engine::Ref<engine::Text> expCount;
    engine::Ref<engine::Text> totalDamage;
    engine::Ref<engine::Text> viewersCount;
    engine::Ref<engine::Image> damageVignette;
    engine::AnimationCurve vignetteCurve;
    engine::Ref<engine::Image> resImage;
    engine::Ref<engine::Image> expImage;
    engine::Ref<engine::Image> _healthBar;
    engine::Ref<engine::Text> _healthText;
    engine::Ref<engine::Image> healthIcon;
    engine::SpritePtr defaultHealthSprite;
    engine::SpritePtr shieldedHealthSprite;
    engine::SpritePtr defaultHealthBarSprite;
    engine::SpritePtr shieldedHealthBarSprite;
    engine::Ref<ActiveSkillButton> _activeSkillButton;
    engine::Ref<PopupTextMovingUp> _popupTextTemplate;
    engine::Ref<engine::Transform> _resourceCoinsPopupRoot;
    engine::Ref<engine::Transform> _resourceExpPopupRoot;
    engine::Ref<engine::Transform> pauseWindowContainer;
    engine::Ref<engine::SceneObject> _splashScreen;

    // The stat texts and the viewers are optional: without them their texts stay as they are.
    void Inject(IdleLevelDataHolder& levelDataHolder, ObjectPool& pool, IPlayer& player,
                IDefinitionsProvider& definitionsProvider, IdleStatUtil* statsUtil,
                ViewersController* viewersController, IdleExperienceController& experienceController,
                IBattleResourceController& battleResourceController, engine::Container& container,
                engine::ISubscriber<ResourceReceivedInBattleEvent>& resourceReceived,
                engine::ISubscriber<ExperienceCountChanged>& experienceChanged,
                engine::ISubscriber<StatUpgradedEvent>& statUpgraded);

    engine::Component& WindowComponent() override { return *this; }
    // The parameters only choose the template.
    void SetParameters(ShowData) override {}

    // The skills the buttons offer, in order; taken at start.
    void SetActiveSkills(std::vector<ActiveSkill*> skills) { _skills = std::move(skills); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Unhooks the health and viewers callbacks.
    void Dispose() override;
    // The back key in a battle: closes a pause window of the HUD's own (the starting resources'), else
    // opens the pause window as the HUD's settings button does. The HUD itself is never hidden by it.
    void HandleBackButton() override;

    // Hidden around a boss's death: per-frame work stops, the counters keep up.
    void Show() override;
    void Hide() override;

    void Handle(const ResourceReceivedInBattleEvent& message);
    void Handle(const ExperienceCountChanged& message);
    // The pause window fills the container.
    void AddPauseWindow(PauseWindowBase& window);

    const GameResourceBase* MainResource() const { return _mainResource; }
    // Whether the mode's counter of its main resource is on screen.
    static bool ShowsMainResource(LevelMode mode);
    // Rounded to two decimals, halves to even.
    static float RoundGain(float amount);

    template <class V>
    void Visit(V& v) {
        v("resourcesCount", resourcesCount);
        v("expCount", expCount);
        v("totalDamage", totalDamage);
        v("viewersCount", viewersCount);
        v("damageVignette", damageVignette);
        v("vignetteCurve", vignetteCurve);
        v("resImage", resImage);
        v("expImage", expImage);
        v("_healthBar", _healthBar);
        v("_healthText", _healthText);
        v("healthIcon", healthIcon);
        v("defaultHealthSprite", defaultHealthSprite);
        v("shieldedHealthSprite", shieldedHealthSprite);
        v("defaultHealthBarSprite", defaultHealthBarSprite);
        v("shieldedHealthBarSprite", shieldedHealthBarSprite);
        v("_activeSkillButton", _activeSkillButton);
        v("_popupTextTemplate", _popupTextTemplate);
        v("_resourceCoinsPopupRoot", _resourceCoinsPopupRoot);
        v("_resourceExpPopupRoot", _resourceExpPopupRoot);
        v("pauseWindowContainer", pauseWindowContainer);
        v("_splashScreen", _splashScreen);
    }

private:
    engine::Task<void> StartAsync(engine::CancellationToken token);
    void SetupSkillButtons();
    void HookHealth();
    void RefreshHealth(float current, float maximum);
    void RefreshDamage();
    void ChooseHealthPictures();
    void WriteResourceCount();
    void ShowPopup(engine::Transform* root, std::string_view text, const engine::SpritePtr& picture);
    // Fills the pool with the pop-ups a battle keeps in flight at most, so that none is made mid-battle.
    void PreparePopups();

    IdleLevelDataHolder* _levelDataHolder = nullptr;
    ObjectPool* _pool = nullptr;
    IPlayer* _player = nullptr;
    IDefinitionsProvider* _definitionsProvider = nullptr;
    IdleStatUtil* _statsUtil = nullptr;
    ViewersController* _viewersController = nullptr;
    IdleExperienceController* _experienceController = nullptr;
    IBattleResourceController* _battleResourceController = nullptr;
    engine::Container* _container = nullptr;
    engine::ISubscriber<ResourceReceivedInBattleEvent>* _resourceReceived = nullptr;
    engine::ISubscriber<ExperienceCountChanged>* _experienceChanged = nullptr;
    engine::ISubscriber<StatUpgradedEvent>* _statUpgraded = nullptr;

    Health* _playerHealth = nullptr;
    float _healthFraction = 1.0f;
    const GameResourceBase* _mainResource = nullptr;
    std::vector<ActiveSkill*> _skills;
    std::vector<engine::Subscription> _subscriptions;
    std::optional<Event<float, float, float>::Subscription> _healthChanged;
    std::optional<Event<float, float>::Subscription> _maxHealthChanged;
    std::optional<Event<std::int32_t>::Subscription> _viewersChanged;
    std::string _text;
};

}  // namespace game

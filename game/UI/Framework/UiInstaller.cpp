/*
 * Registers the UI framework's services with the dependency container and its classes with the
 * type registry. The two entry points do not call each other: InstallUi hands one callback for the
 * root and one for the meta scene to FeatureRows, while RegisterUiTypes writes straight into the
 * FeatureTypes it is given. Neither keeps state, so whatever they set up lives in their arguments.
 * The include list is long because a class has to be declared before a row can name it.
 */
#include "game/UI/Framework/UiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Advertisement/AdvertisementWindows.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/StandIns/SystemLinks.h"
#include "game/Core/App/UI/UiWindowType.h"
#include "game/UI/Framework/Animation/AnimateAppear.h"
#include "game/UI/Framework/Animation/AnimateAppearFullScreen.h"
#include "game/UI/Framework/Animation/AnimateGlow.h"
#include "game/UI/Framework/Animation/AnimateGlowTransformPoint.h"
#include "game/UI/Framework/Animation/AnimateJiggle.h"
#include "game/UI/Framework/Animation/AnimateScale.h"
#include "game/UI/Framework/Animation/AnimateShake.h"
#include "game/UI/Framework/Animation/AnimateShakeUI.h"
#include "game/UI/Framework/Animation/AnimateSlide.h"
#include "game/UI/Framework/Bubbles/BubbleWithResourceView.h"
#include "game/UI/Framework/Bubbles/BubbleWithText.h"
#include "game/UI/Framework/Bubbles/LimitedEventAnimatedBubble.h"
#include "game/UI/Framework/CloseWithTimer.h"
#include "game/UI/Framework/ColorChangeByTime.h"
#include "game/UI/Framework/EndlessBackground.h"
#include "game/UI/Framework/FixedParamStatView.h"
#include "game/UI/Framework/IconWithText.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"
#include "game/UI/Framework/Idle/Elements/CustomGridLayoutGroup.h"
#include "game/UI/Framework/Idle/Elements/FlexibleLayoutGroup.h"
#include "game/UI/Framework/Idle/Elements/Panel.h"
#include "game/UI/Framework/Idle/Elements/ScrollRectWithVerticalLayoutGroup.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/CustomToggle.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/SimpleToggle.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Framework/Idle/Meta/MetaScreenButton.h"
#include "game/UI/Framework/Idle/MetaChests/AllRewardsWindow.h"
#include "game/UI/Framework/Idle/MetaChests/ChestConfirmView.h"
#include "game/UI/Framework/Idle/MetaChests/IdleChestController.h"
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChest.h"
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChestSlot.h"
#include "game/UI/Framework/Idle/MetaChests/TapToOpenChestWindow.h"
#include "game/UI/Framework/Idle/PopUps/InfoPopup.h"
#include "game/UI/Framework/Idle/PopUps/NoAdPopUp.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Framework/Idle/Profile/ProfileWindow.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Framework/Idle/Settings/LanguagePanel.h"
#include "game/UI/Framework/Idle/Settings/LanguageToggle.h"
#include "game/UI/Framework/Idle/Settings/SettingsToggle.h"
#include "game/UI/Framework/Idle/Settings/SettingsWindow.h"
#include "game/UI/Framework/Idle/SimpleGrid.h"
#include "game/UI/Framework/Idle/TopBar/RestoreResourceInShop.h"
#include "game/UI/Framework/Idle/TopBar/TopBarView.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartButton.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartInfoPopUpWindow.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartWarningPopUpWindow.h"
#include "game/UI/Framework/Inventory/Pets/PetView.h"
#include "game/UI/Framework/Inventory/PopUpResourceView.h"
#include "game/UI/Framework/Inventory/PriceElementView.h"
#include "game/UI/Framework/Inventory/ResourceButton.h"
#include "game/UI/Framework/Inventory/ResourceView.h"
#include "game/UI/Framework/Inventory/SingleGameResourceView.h"
#include "game/UI/Framework/Inventory/StatView.h"
#include "game/UI/Framework/LockedButton.h"
#include "game/UI/Framework/ModalBlockerTouchHandler.h"
#include "game/UI/Framework/ModalBlockerWindow.h"
#include "game/UI/Framework/ParamStatView.h"
#include "game/UI/Framework/PlayerInfoEdit/PlayerInfoEditPanel.h"
#include "game/UI/Framework/PlayerInfoEdit/ProfileFrame.h"
#include "game/UI/Framework/PlayerInfoEdit/ProfilePicture.h"
#include "game/UI/Framework/ResourceBarHelper.h"
#include "game/UI/Framework/ResourceFlyConfig.h"
#include "game/UI/Framework/ResourceFlyObject.h"
#include "game/UI/Framework/Rewards/BundleRewardView.h"
#include "game/UI/Framework/Rewards/CollectableRewardWindow.h"
#include "game/UI/Framework/Rewards/CustomizationRewardWindow.h"
#include "game/UI/Framework/Rewards/PartRewardWindow.h"
#include "game/UI/Framework/Rewards/PetRewardWindow.h"
#include "game/UI/Framework/Rewards/PetSkinsChestRewardWindow.h"
#include "game/UI/Framework/Rewards/ResourceRewardWindow.h"
#include "game/UI/Framework/Rewards/RewardCell/ChestRewardElement.h"
#include "game/UI/Framework/Rewards/RewardCell/CosmeticsRewardElement.h"
#include "game/UI/Framework/Rewards/RewardCell/PartRewardElement.h"
#include "game/UI/Framework/Rewards/RewardCell/PetRewardElement.h"
#include "game/UI/Framework/Rewards/RewardCell/ResourceRewardElement.h"
#include "game/UI/Framework/Rewards/RewardCell/RewardCellView.h"
#include "game/UI/Framework/RotationTouchHandler.h"
#include "game/UI/Framework/Shop/BundlePartInventoryRewardView.h"
#include "game/UI/Framework/SpriteAnimationUI.h"
#include "game/UI/Framework/TimeLimitationView.h"
#include "game/UI/Framework/VFXContainer.h"
#include "game/UI/Framework/VFXScaleOnEnable.h"
#include "game/UI/Tooltips/ImageTooltipTouchHandler.h"
#include "game/UI/Tooltips/TextTooltipTouchHandler.h"
#include "game/UI/Tooltips/TooltipBlock.h"
#include "game/UI/Tooltips/TooltipImageBlock.h"
#include "game/UI/Tooltips/TooltipTextBlock.h"
#include "game/UI/Tooltips/TooltipView.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

// Choose the callback by lifetime: what the whole game shares belongs in the root one, what should
// end with a meta scene belongs in the other. The lambdas capture nothing, so they stay valid
// whenever they are run, even after this call has returned.
void UiInstaller::InstallUi(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // A singleton is created once and shared; AsSelf means it is asked for by its own class,
        // not through an interface.
        builder.Register<SystemLinks>(engine::Lifespan::Singleton).AsSelf();
        // The two entries are positional, so their order must follow the member order of
        // AdvertisementWindows: the NoAdPopUp type first, the ModalBlockerWindow type second. Only
        // addresses are stored, so the objects behind them must outlive this instance. The
        // instance itself is handed over through the unique_ptr.
        builder.RegisterInstance(std::make_unique<AdvertisementWindows>(
            AdvertisementWindows{&UiWindowType::Of<NoAdPopUp>(), &UiWindowType::Of<ModalBlockerWindow>()}));
    });
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Scoped rather than singleton: each scope gets its own helper, so nothing it holds
        // carries over from one meta scene to the next.
        builder.Register<RewardWindowHelper>(engine::Lifespan::Scoped).AsSelf();
        // Unlike the helper above, this one is also registered under its interfaces, so code can
        // depend on those without knowing the class.
        builder.Register<ResourceBarHelper>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
}

// Adds one row per concrete class. A new widget needs its header included above and its own row
// here; registering a base class does not stand in for its subclasses. An abstract base such as
// WindowWithVisualTimer cannot be created, so only classes derived from it could have a row.
void UiInstaller::RegisterUiTypes(FeatureTypes& types) {
    // These two are also the windows that InstallUi hands to AdvertisementWindows, so replacing
    // either class means changing both places.
    types.Component<ModalBlockerWindow>();
    types.Component<NoAdPopUp>();
    // The windows, widgets and views that object templates name.
    types.Component<ResourceFlyObject>();
    types.Component<EndlessBackground>();
    types.Component<CloseWithTimer>();
    types.Component<ColorChangeByTime>();
    // Its format, period and display switches go through Visit, while the clock and the
    // localisation come through Inject.
    types.Component<TimeLimitationView>();
    types.Component<ModalBlockerTouchHandler>();
    types.Component<IconWithText>();
    // Only the effect, the axis and the reference size go through Visit; the remembered scale and
    // rectangle are filled by its Awake.
    types.Component<VFXScaleOnEnable>();
    types.Component<LockedButton>();
    // This class is declared in game/Core/App/UI; the framework header of the same name just
    // forwards to it, so changes to the class belong there.
    types.Component<VFXContainer>();
    types.Component<RotationTouchHandler>();
    types.Component<FixedParamStatView>();
    types.Component<ParamStatView>();
    types.Component<SpriteAnimationUI>();
    // The nine classes of the Animation folder follow. Similar names are separate types with
    // separate rows: AnimateShake does not cover AnimateShakeUI, nor AnimateGlow the
    // AnimateGlowTransformPoint.
    types.Component<AnimateGlow>();
    types.Component<AnimateShake>();
    types.Component<AnimateAppear>();
    types.Component<AnimateJiggle>();
    types.Component<AnimateAppearFullScreen>();
    types.Component<AnimateGlowTransformPoint>();
    types.Component<AnimateScale>();
    types.Component<AnimateShakeUI>();
    types.Component<AnimateSlide>();
    // These two come from the PlayerInfoEdit folder; the panel from that folder has its row
    // further down, beside ProfileWindow.
    types.Component<ProfilePicture>();
    types.Component<ProfileFrame>();
    types.Component<LimitedEventAnimatedBubble>();
    types.Component<BubbleWithResourceView>();
    types.Component<BubbleWithText>();
    types.Component<SimpleGrid>();
    // The six classes of the MetaChests folder, windows and scene parts together.
    types.Component<AllRewardsWindow>();
    types.Component<TapToOpenChestWindow>();
    types.Component<IdleMetaChest>();
    types.Component<IdleMetaChestSlot>();
    types.Component<IdleChestController>();
    types.Component<ChestConfirmView>();
    // The third class of the PopUps folder, NoAdPopUp, already has its row at the top.
    types.Component<InfoPopup>();
    types.Component<PopUpWithParams>();
    types.Component<ScrollRectWithVerticalLayoutGroup>();
    types.Component<Panel>();
    types.Component<CustomGridLayoutGroup>();
    types.Component<FlexibleLayoutGroup>();
    // SimpleToggle and CustomToggle are both listed because a template may name either one.
    types.Component<SimpleToggle>();
    types.Component<CustomToggle>();
    types.Component<ButtonWithStates>();
    types.Component<MetaScreen>();
    types.Component<RestoreResourceInShop>();
    types.Component<TopBarView>();
    types.Component<MetaScreenButton>();
    // The settings classes: the window and its toggle, then the toggle and panel for languages.
    types.Component<SettingsWindow>();
    types.Component<SettingsToggle>();
    types.Component<LanguageToggle>();
    types.Component<LanguagePanel>();
    types.Component<ProfileWindow>();
    types.Component<PlayerInfoEditPanel>();
    types.Component<BundlePartInventoryRewardView>();
    // The reward windows come first and the reward cell classes after them. Part, pet and resource
    // rewards have a class in both groups, so a change to one of these kinds may concern two rows.
    types.Component<CustomizationRewardWindow>();
    types.Component<PetRewardWindow>();
    types.Component<PetSkinsChestRewardWindow>();
    types.Component<PartRewardWindow>();
    types.Component<CollectableRewardWindow>();
    types.Component<ResourceRewardWindow>();
    types.Component<PartRewardElement>();
    types.Component<ChestRewardElement>();
    types.Component<CosmeticsRewardElement>();
    types.Component<ResourceRewardElement>();
    // RewardCellView shares its folder with the element classes around it but is a type of its
    // own.
    types.Component<RewardCellView>();
    types.Component<PetRewardElement>();
    types.Component<SingleGameResourceView>();
    types.Component<StatView>();
    types.Component<PriceElementView>();
    types.Component<ResourceButton>();
    types.Component<PopUpResourceView>();
    types.Component<ResourceView>();
    // This one belongs to the Rewards folder although it stands among the inventory views.
    types.Component<BundleRewardView>();
    types.Component<PetView>();
    // The button and its two pop-up windows are separate components, so each needs its row even if
    // they are used together.
    types.Component<LockedPartButton>();
    types.Component<LockedPartInfoPopUpWindow>();
    types.Component<LockedPartWarningPopUpWindow>();
    // The tooltip classes live in game/UI/Tooltips, outside the framework folder, but are
    // registered here as well.
    types.Component<TooltipBlock>();
    types.Component<TooltipImageBlock>();
    types.Component<ImageTooltipTouchHandler>();
    types.Component<TooltipView>();
    types.Component<TooltipTextBlock>();
    types.Component<TextTooltipTouchHandler>();
    // Registered as a record, not a component: it is the one entry here that goes through Record.
    types.Record<ResourceFlyConfig>();
}

}  // namespace game

/*
 * Joins the UI to the game through two static entry points. InstallUi gives the meta scene a
 * callback that puts two scoped services into its container, while RegisterUiTypes names component
 * types and one record type to the type registry. No widget, window or service is constructed
 * here; both methods only describe what can be made later, and neither keeps the object it is
 * given.
 */
#include "game/UI/UiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/UI/Animation/AnimateAppear.h"
#include "game/UI/Animation/AnimateAppearFullScreen.h"
#include "game/UI/Animation/AnimateGlow.h"
#include "game/UI/Animation/AnimateGlowTransformPoint.h"
#include "game/UI/Animation/AnimateJiggle.h"
#include "game/UI/Animation/AnimateScale.h"
#include "game/UI/Animation/AnimateShake.h"
#include "game/UI/Animation/AnimateShakeUI.h"
#include "game/UI/Animation/AnimateSlide.h"
#include "game/UI/Bubbles/BubbleWithResourceView.h"
#include "game/UI/Bubbles/BubbleWithText.h"
#include "game/UI/Bubbles/LimitedEventAnimatedBubble.h"
#include "game/UI/CloseWithTimer.h"
#include "game/UI/ColorChangeByTime.h"
#include "game/UI/EndlessBackground.h"
#include "game/UI/FixedParamStatView.h"
#include "game/UI/IconWithText.h"
#include "game/UI/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"
#include "game/UI/Idle/Elements/CustomGridLayoutGroup.h"
#include "game/UI/Idle/Elements/FlexibleLayoutGroup.h"
#include "game/UI/Idle/Elements/Panel.h"
#include "game/UI/Idle/Elements/ScrollRectWithVerticalLayoutGroup.h"
#include "game/UI/Idle/Elements/TabSystem/CustomToggle.h"
#include "game/UI/Idle/Elements/TabSystem/SimpleToggle.h"
#include "game/UI/Idle/Meta/MetaScreen.h"
#include "game/UI/Idle/MetaChests/AllRewardsWindow.h"
#include "game/UI/Idle/MetaChests/TapToOpenChestWindow.h"
#include "game/UI/Idle/PopUps/InfoPopup.h"
#include "game/UI/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Idle/RewardWindowHelper.h"
#include "game/UI/Idle/SimpleGrid.h"
#include "game/UI/Idle/TopBar/RestoreResourceInShop.h"
#include "game/UI/Inventory/Pets/PetView.h"
#include "game/UI/Inventory/PopUpResourceView.h"
#include "game/UI/Inventory/PriceElementView.h"
#include "game/UI/Inventory/ResourceButton.h"
#include "game/UI/Inventory/ResourceView.h"
#include "game/UI/Inventory/SingleGameResourceView.h"
#include "game/UI/Inventory/StatView.h"
#include "game/UI/LockedButton.h"
#include "game/UI/ModalBlockerTouchHandler.h"
#include "game/UI/PlayerInfoEdit/ProfileFrame.h"
#include "game/UI/PlayerInfoEdit/ProfilePicture.h"
#include "game/UI/ResourceBarHelper.h"
#include "game/UI/ResourceFlyConfig.h"
#include "game/UI/ResourceFlyObject.h"
#include "game/UI/Rewards/CollectableRewardWindow.h"
#include "game/UI/Rewards/CustomizationRewardWindow.h"
#include "game/UI/Rewards/PartRewardWindow.h"
#include "game/UI/Rewards/PetRewardWindow.h"
#include "game/UI/Rewards/PetSkinsChestRewardWindow.h"
#include "game/UI/Rewards/ResourceRewardWindow.h"
#include "game/UI/Rewards/RewardCell/ChestRewardElement.h"
#include "game/UI/Rewards/RewardCell/CosmeticsRewardElement.h"
#include "game/UI/Rewards/RewardCell/PartRewardElement.h"
#include "game/UI/Rewards/RewardCell/PetRewardElement.h"
#include "game/UI/Rewards/RewardCell/ResourceRewardElement.h"
#include "game/UI/Rewards/RewardCell/RewardCellView.h"
#include "game/UI/RotationTouchHandler.h"
#include "game/UI/Shop/BundlePartInventoryRewardView.h"
#include "game/UI/SpriteAnimationUI.h"
#include "game/UI/TimeLimitationView.h"
#include "game/UI/VFXContainer.h"
#include "game/UI/VFXScaleOnEnable.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "game/Utils/Tooltips/ImageTooltipTouchHandler.h"
#include "game/Utils/Tooltips/TextTooltipTouchHandler.h"
#include "game/Utils/Tooltips/TooltipBlock.h"
#include "game/Utils/Tooltips/TooltipImageBlock.h"
#include "game/Utils/Tooltips/TooltipTextBlock.h"
#include "game/Utils/Tooltips/TooltipView.h"

namespace game {

void UiInstaller::InstallUi(const FeatureRows& rows) {
    // The callback captures nothing and works only on the builder passed to it, so it depends on
    // no local of InstallUi, whenever it is run.
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Scoped means one instance for each container scope, shared by whatever resolves it
        // there. AsSelf exposes it under its concrete type alone.
        builder.Register<RewardWindowHelper>(engine::Lifespan::Scoped).AsSelf();
        // This one is exposed under its interfaces as well as its own type, so a class that
        // depends on one of those interfaces can be given it; with AsSelf alone that lookup would
        // find nothing.
        builder.Register<ResourceBarHelper>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
}

// The types are passed as template arguments, so a new widget that templates are to name needs its
// own include above and its own line here. No line uses the result of another. UiWindowsManager
// and DownloadableContentWindow are absent from this list because RegisterUiComponents registers
// them directly with the engine.
void UiInstaller::RegisterUiTypes(FeatureTypes& types) {
    // The windows, widgets and views that object templates name.
    types.Component<ResourceFlyObject>();
    types.Component<EndlessBackground>();
    types.Component<CloseWithTimer>();
    types.Component<ColorChangeByTime>();
    types.Component<TimeLimitationView>();
    types.Component<ModalBlockerTouchHandler>();
    types.Component<IconWithText>();
    types.Component<VFXScaleOnEnable>();
    types.Component<LockedButton>();
    types.Component<VFXContainer>();
    types.Component<RotationTouchHandler>();
    types.Component<FixedParamStatView>();
    types.Component<SpriteAnimationUI>();
    types.Component<AnimateGlow>();
    types.Component<AnimateShake>();
    types.Component<AnimateAppear>();
    types.Component<AnimateJiggle>();
    types.Component<AnimateAppearFullScreen>();
    types.Component<AnimateGlowTransformPoint>();
    types.Component<AnimateScale>();
    types.Component<AnimateShakeUI>();
    types.Component<AnimateSlide>();
    types.Component<ProfilePicture>();
    types.Component<ProfileFrame>();
    types.Component<LimitedEventAnimatedBubble>();
    types.Component<BubbleWithResourceView>();
    types.Component<BubbleWithText>();
    types.Component<SimpleGrid>();
    // For a window type opened through UiWindowsManager, the template must really carry the
    // component: the manager looks for it with GetComponent on the fresh copy and throws when it
    // is not there.
    types.Component<AllRewardsWindow>();
    types.Component<TapToOpenChestWindow>();
    types.Component<InfoPopup>();
    types.Component<PopUpWithParams>();
    types.Component<ScrollRectWithVerticalLayoutGroup>();
    types.Component<Panel>();
    types.Component<CustomGridLayoutGroup>();
    types.Component<FlexibleLayoutGroup>();
    types.Component<SimpleToggle>();
    types.Component<CustomToggle>();
    types.Component<ButtonWithStates>();
    types.Component<MetaScreen>();
    types.Component<RestoreResourceInShop>();
    types.Component<BundlePartInventoryRewardView>();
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
    types.Component<RewardCellView>();
    types.Component<PetRewardElement>();
    types.Component<SingleGameResourceView>();
    types.Component<StatView>();
    types.Component<PriceElementView>();
    types.Component<ResourceButton>();
    types.Component<PopUpResourceView>();
    types.Component<ResourceView>();
    types.Component<PetView>();
    // The general block and its image and text kinds are listed one by one, as are the view and
    // the touch handlers; registering one does not stand in for another.
    types.Component<TooltipBlock>();
    types.Component<TooltipImageBlock>();
    types.Component<ImageTooltipTouchHandler>();
    types.Component<TooltipView>();
    types.Component<TooltipTextBlock>();
    types.Component<TextTooltipTouchHandler>();
    // The only type here that goes in through Record instead of Component; the ResourceFlyObject
    // at the top of the list is registered as a component.
    types.Record<ResourceFlyConfig>();
}

}  // namespace game

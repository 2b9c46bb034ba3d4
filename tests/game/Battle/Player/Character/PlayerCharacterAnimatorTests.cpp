/*
 * Checks which body and which animator controller a player character receives from the selected
 * avatar and from the kind of scene it lives in. The fixture registers three named controllers and
 * two avatar templates, then spawns a character inside a dependency scope that is either a menu
 * scope or a battle scope. The character reads the current avatar, instantiates its template and
 * assigns a controller to the animator found there. Later changes to the avatar value must swap
 * the body in the same call, until the character is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ContainerScope.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/Character/PlayerCharacterAnimator.h"
#include "game/Battle/Units/IBattleContext.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Data/Skins/PlayerCharacterConfig.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "tests/game/Battle/Player/Support/DocumentTemplates.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// This character asks for the gamepad to be set up again whenever its body is built. It also
// starts with "Cap" inactive, so the test can see the decor being switched on.
constexpr const char* kAvatarCharacter = R"({
  "name": "AvatarCharacter",
  "components": [{"type": "PlayerCharacterAnimator", "fields": {
      "_skinSpawnPoint": {"ref": "Skin"}, "_respawnGamepad": true, "_decorObjectsToActivate": ["Cap"]}}],
  "children": [{"name": "Skin"}, {"name": "Cap", "active": false}]
})";
// It names its own controller and leaves out both the spawn point and the gamepad flag, so it also
// covers what happens without them.
constexpr const char* kOwnControllerCharacter = R"({
  "name": "OwnControllerCharacter",
  "components": [{"type": "PlayerCharacterAnimator", "fields": {"_overrideAnimatorController": "AvatarSpecial"}}]
})";
constexpr const char* kFox = R"({"name": "Fox", "components": [{"type": "Animator"}]})";
constexpr const char* kOwl = R"({"name": "Owl", "components": [{"type": "Animator"}]})";

// Stands in for the real publisher and counts the requests, so no player has to exist to receive
// them.
struct AvatarGamepadCount final : engine::IPublisher<game::SetupGamepadEvent> {
    int published = 0;
    void Publish(const game::SetupGamepadEvent&) override { ++published; }
};

// What the avatar's scope offers; the battle kind answers to the battle scope test.
struct AvatarServices {
    units_test::DocumentTemplates templates;
    game::CustomizationModule customization;
    game::PlayerCharacterConfig config;
    AvatarGamepadCount gamepad;
    // Register dereferences this pointer, so it must be set before a scope is built. The fixture's
    // constructor does that.
    engine::AnimationSystem* animation = nullptr;

    void Register(engine::ContainerBuilder& builder) {
        builder.RegisterInstance(templates).As<game::IResourceProvider>();
        builder.RegisterInstance(customization);
        builder.RegisterInstance(config);
        builder.RegisterInstance(gamepad).As<engine::IPublisher<game::SetupGamepadEvent>>();
        builder.RegisterInstance(*animation);
    }
};

class AvatarMetaScope : public engine::ContainerScope {
public:
    // Must be assigned before the scope builds its container, because Configure dereferences it
    // without a check.
    AvatarServices* services = nullptr;

protected:
    void Configure(engine::ContainerBuilder& builder) override { services->Register(builder); }
};
// Differs from the menu scope only by also being an IBattleContext, so a difference in the chosen
// controller can come from nothing else.
class AvatarBattleScope final : public AvatarMetaScope, public game::IBattleContext {};

// The returned pointer is the very object added to the assets, so tests can compare controllers by
// identity instead of by name.
engine::RuntimeAnimatorControllerPtr AvatarController(engine::AnimationAssets& assets,
                                                      const std::string& name) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->SetName(name);
    controller->AddState("Idle");
    assets.AddController(controller);
    return controller;
}

// The world is declared before the services because they keep a pointer to its animation system.
// Members are destroyed in reverse order, so the services go first.
struct PlayerCharacterAnimatorTests : testing::Test {
    testing_support::HeadlessWorld world;
    AvatarServices services;
    engine::RuntimeAnimatorControllerPtr meta, core, special;

    // The avatar is selected here, before any character exists, so a character builds the fox body
    // on spawning and not in answer to a change.
    PlayerCharacterAnimatorTests() {
        game::GameTypes::Register();
        services.animation = &world.Engine().Animation();
        engine::AnimationAssets& assets = services.animation->Assets();
        meta = AvatarController(assets, "AvatarMeta");
        core = AvatarController(assets, "AvatarCore");
        special = AvatarController(assets, "AvatarSpecial");
        services.config.MetaAnimator = "AvatarMeta";
        services.config.CoreAnimator = "AvatarCore";
        services.templates.Add("AvatarCharacter", kAvatarCharacter);
        services.templates.Add("OwnControllerCharacter", kOwnControllerCharacter);
        services.templates.Add("Fox", kFox);
        services.templates.Add("Owl", kOwl);
        services.customization.Avatars["fox"].Template = game::AssetReference<engine::SceneObject>("Fox");
        services.customization.Avatars["owl"].Template = game::AssetReference<engine::SceneObject>("Owl");
        services.customization.CurrentAvatar.SetValue({"fox"});
    }

    // The holder is inactive while the scope is added, then activated once its services are set,
    // and only then is the container read. Each call makes a separate scope, so a menu character
    // and a battle character can stand in one world with the same services.
    template <class Scope>
    game::PlayerCharacterAnimator& Spawn(const char* characterTemplate = "AvatarCharacter") {
        engine::SceneObject& holder = engine::SceneObject::Create("Scope");
        holder.SetActive(false);  // builds once it knows its services
        Scope& scope = holder.AddComponent<Scope>();
        scope.services = &services;
        holder.SetActive(true);
        const auto original = services.templates.Load<engine::SceneObject>(characterTemplate);
        engine::SceneObject& character = engine::Instantiate(scope.GetContainer(), *original);
        return *character.GetComponent<game::PlayerCharacterAnimator>();
    }
    // Gives null when there is no body, and also when the body carries no Animator.
    static engine::Animator* SkinAnimator(const game::PlayerCharacterAnimator& animator) {
        return animator.CharacterSkin() ? animator.CharacterSkin()->GetComponent<engine::Animator>()
                                        : nullptr;
    }
};

}  // namespace

TEST_F(PlayerCharacterAnimatorTests, TheAvatarGetsTheControllerOfItsScene) {
    game::PlayerCharacterAnimator& inMeta = Spawn<AvatarMetaScope>();
    game::PlayerCharacterAnimator& inBattle = Spawn<AvatarBattleScope>();
    for (auto* animator : {&inMeta, &inBattle}) {
        ASSERT_NE(animator->CharacterSkin(), nullptr);
        EXPECT_EQ(animator->CharacterSkin()->Name(), "Fox(Clone)");
        EXPECT_EQ(animator->CharacterSkin()->GetTransform().Parent(), animator->GetTransform().Find("Skin"));
        EXPECT_EQ(animator->GetAnimator(), SkinAnimator(*animator)) << "the avatar's animator is driven";
    }
    EXPECT_EQ(SkinAnimator(inMeta)->RuntimeAnimatorController(), meta);
    EXPECT_EQ(SkinAnimator(inBattle)->RuntimeAnimatorController(), core);
    EXPECT_TRUE(inMeta.GetTransform().Find("Cap")->GetObject().ActiveSelf()) << "the decor is switched on";
    // One request comes from each of the two spawned characters.
    EXPECT_EQ(services.gamepad.published, 2) << "each avatar asks for the gamepad again";
}

TEST_F(PlayerCharacterAnimatorTests, AChangedAvatarReplacesTheBodyUntilTheCharacterIsGone) {
    game::PlayerCharacterAnimator& animator = Spawn<AvatarBattleScope>();
    engine::SceneObject* fox = animator.CharacterSkin();
    // No frame runs between this and the checks below, so the old body must be gone and the new
    // one in place by the time SetValue returns.
    services.customization.CurrentAvatar.SetValue({"owl"});
    ASSERT_NE(animator.CharacterSkin(), nullptr);
    EXPECT_EQ(animator.CharacterSkin()->Name(), "Owl(Clone)");
    EXPECT_EQ(animator.GetTransform().Find("Skin")->ChildCount(), 1) << "the fox body went";
    // The old pointer is only compared here. Its object has been replaced, so it must not be
    // dereferenced.
    EXPECT_NE(animator.CharacterSkin(), fox);
    EXPECT_EQ(SkinAnimator(animator)->RuntimeAnimatorController(), core);

    engine::DestroyImmediate(animator.GetObject());
    services.customization.CurrentAvatar.SetValue({"fox"});  // no subscriber left to call into the dead
    // The two requests are the fox built on spawning and the owl that replaced it. The change made
    // after the destruction must add none.
    EXPECT_EQ(services.gamepad.published, 2);
}

TEST_F(PlayerCharacterAnimatorTests, AnOverrideControllerWinsAndAnAvatarWithoutTemplateLeavesNoBody) {
    // The battle scope alone would select the core controller, so getting the special one shows
    // that the override takes precedence.
    game::PlayerCharacterAnimator& own = Spawn<AvatarBattleScope>("OwnControllerCharacter");
    ASSERT_NE(SkinAnimator(own), nullptr);
    EXPECT_EQ(SkinAnimator(own)->RuntimeAnimatorController(), special);
    EXPECT_EQ(services.gamepad.published, 0) << "this character does not rebuild the gamepad";

    // No avatar is registered under this id. The fox body is still removed, and the character ends
    // with no children instead of keeping an outdated body.
    services.customization.CurrentAvatar.SetValue({"unknown"});
    EXPECT_EQ(own.CharacterSkin(), nullptr) << "the default avatar has no body of its own";
    EXPECT_EQ(own.GetTransform().ChildCount(), 0);
}

/*
 * Keeps the character's body in step with the current avatar. Inject stores its dependencies,
 * subscribes to avatar changes and applies the current avatar; each change then runs ChangeAvatar,
 * which destroys the old body, instantiates the new template and points the base class at the new
 * animator. The gamepad event and the decor follow once the body is in place.
 */
#include "game/Battle/Player/Character/PlayerCharacterAnimator.h"

#include <memory>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "game/Battle/Units/IBattleContext.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Skins/PlayerCharacterConfig.h"
#include "game/Progress/Customization/CustomizationModule.h"

namespace game {

void PlayerCharacterAnimator::Inject(engine::Container& scope, CustomizationModule* customization,
                                     PlayerCharacterConfig* config, IResourceProvider* resourceProvider,
                                     engine::IPublisher<SetupGamepadEvent>* pubGamepad,
                                     engine::AnimationSystem* animation) {
    _scope = &scope;
    _customization = customization;
    _config = config;
    _resourceProvider = resourceProvider;
    _pubGamepad = pubGamepad;
    _animation = animation;
    // Ends the subscription of an earlier injection, even when the new customisation module is
    // null.
    _disposable.Dispose();
    if (!customization) return;
    _disposable =
        customization->CurrentAvatar.Subscribe([this](const AvatarData& avatar) { ChangeAvatar(avatar); });
    // Comes after the fields are stored, because ChangeAvatar reads the scope, the config and the
    // provider.
    ChangeAvatar(customization->CurrentAvatar.Value());
}

// The component's own controller name wins; otherwise a battle scope picks CoreAnimator and other
// scopes MetaAnimator. Null, when there is no name or no animation system, leaves the body's own
// controller in place.
engine::RuntimeAnimatorControllerPtr PlayerCharacterAnimator::ControllerForScene() const {
    std::string_view name = _overrideAnimatorController;
    if (name.empty() && _config)
        name = IBattleContext::IsBattleScope(_scope) ? _config->CoreAnimator : _config->MetaAnimator;
    if (name.empty() || !_animation) return nullptr;
    return _animation->Assets().LoadController(name);
}

void PlayerCharacterAnimator::ChangeAvatar(const AvatarData& avatarData) {
    // The old body goes before the checks below, so an early return or an exception leaves no skin
    // recorded.
    if (engine::SceneObject* previous = _characterSkin.Get()) engine::DestroyImmediate(*previous);
    _characterSkin = nullptr;
    if (!_customization || !_scope) return;
    const AvatarDefinition& definition = _customization->GetAvatar(avatarData.Id);
    if (definition.Template.ObjectName().empty() && !definition.Template.Object()) return;
    // A provider is needed only for loading; a template that already holds its object works
    // without one.
    if (!_resourceProvider && !definition.Template.Object())
        throw engine::InvalidOperationException("The avatar " + avatarData.Id + " needs a resource provider");
    const std::shared_ptr<engine::SceneObject> original = definition.Template.Object()
                                                              ? definition.Template.Object()
                                                              : definition.Template.Load(*_resourceProvider);
    if (!original)
        throw engine::InvalidOperationException("The avatar template " + definition.Template.ObjectName() +
                                                " of " + avatarData.Id + " is not an object template");
    engine::Transform* parent = _skinSpawnPoint.Get() ? _skinSpawnPoint.Get() : &GetTransform();
    engine::SceneObject& skin = engine::Instantiate(*_scope, *original, parent, false);
    _characterSkin = &skin;
    engine::Animator* animator = skin.GetComponentInChildren<engine::Animator>(true);
    if (animator) {
        if (engine::RuntimeAnimatorControllerPtr controller = ControllerForScene())
            animator->SetRuntimeAnimatorController(controller);
    }
    // Follows the scene controller, so a controller remembered by SetOverrideAnimatorController
    // replaces it on the new animator. A body without an animator passes null.
    OverrideAnimator(animator);
    UpdateGamepad();
    UpdateCharacterDecor();
}

void PlayerCharacterAnimator::UpdateGamepad() {
    if (_respawnGamepad && _pubGamepad) _pubGamepad->Publish(SetupGamepadEvent{});
}

void PlayerCharacterAnimator::UpdateCharacterDecor() {
    for (const std::string& name : _decorObjectsToActivate) {
        // Names that are not found are skipped.
        if (engine::Transform* decor = GetTransform().FindDeep(name)) decor->GetObject().SetActive(true);
    }
}

void PlayerCharacterAnimator::Dispose() {
    _disposable.Dispose();
}

void PlayerCharacterAnimator::OnDestroy() {
    // The subscription's handler captures this component, so it must end before the component
    // goes.
    Dispose();
    CharacterAnimator::OnDestroy();
}

}  // namespace game

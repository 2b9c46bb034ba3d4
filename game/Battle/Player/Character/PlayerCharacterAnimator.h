#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Player/Character/CharacterAnimator.h"
#include "game/Battle/Units/PlayerEvents.h"

namespace engine {
class AnimationSystem;
class Container;
}  // namespace engine

namespace game {

struct AvatarData;
class CustomizationModule;
class IResourceProvider;
class PlayerCharacterConfig;

// The player character's animator that puts the chosen avatar's body on the character: it follows the
// customisation's current avatar, giving each new body the battle's or the meta scene's controller.
class PlayerCharacterAnimator final : public CharacterAnimator,
                                      public engine::IDisposable,
                                      public engine::Injectable<PlayerCharacterAnimator> {
public:
    static constexpr std::string_view TypeName = "PlayerCharacterAnimator";

    // Follows later avatar changes and puts the current avatar on at once. Without a customisation
    // module the character keeps its own body.
    void Inject(engine::Container& scope, CustomizationModule* customization, PlayerCharacterConfig* config,
                IResourceProvider* resourceProvider, engine::IPublisher<SetupGamepadEvent>* pubGamepad,
                engine::AnimationSystem* animation);

    // Replaces the avatar body; an avatar without a template leaves none.
    void ChangeAvatar(const AvatarData& avatarData);
    void UpdateGamepad();
    void UpdateCharacterDecor();
    engine::SceneObject* CharacterSkin() const { return _characterSkin.Get(); }

    void Dispose() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        CharacterAnimator::Visit(v);
        v("_overrideAnimatorController", _overrideAnimatorController);
        v("_skinSpawnPoint", _skinSpawnPoint);
        v("_respawnGamepad", _respawnGamepad);
        v("_decorObjectsToActivate", _decorObjectsToActivate);
    }

private:
    engine::RuntimeAnimatorControllerPtr ControllerForScene() const;

    // A controller's name; empty: the config's one for the scene.
    std::string _overrideAnimatorController;
    engine::Ref<engine::Transform> _skinSpawnPoint;
    bool _respawnGamepad = false;
    std::vector<std::string> _decorObjectsToActivate;
    engine::Container* _scope = nullptr;
    PlayerCharacterConfig* _config = nullptr;
    CustomizationModule* _customization = nullptr;
    IResourceProvider* _resourceProvider = nullptr;
    engine::IPublisher<SetupGamepadEvent>* _pubGamepad = nullptr;
    engine::AnimationSystem* _animation = nullptr;
    engine::ReactiveSubscription _disposable;
    engine::Ref<engine::SceneObject> _characterSkin;
};

}  // namespace game

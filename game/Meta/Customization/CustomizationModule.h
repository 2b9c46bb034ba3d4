#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/TypeList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/Core/Meta/Modules/IModule.h"
#include "game/Core/Meta/States/LazyState.h"
#include "game/Core/ResourceSystem/AssetReference.h"
#include "game/Core/Starters/IAfterAuthStartable.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Meta/Customization/CustomizationState.h"

namespace game {

// An avatar's picture and the object template of the player character's look (none: the character
// keeps its own body).
struct AvatarDefinition {
    engine::SpritePtr Image;
    AssetReference<engine::SceneObject> Template;
};

// A frame's picture and the object template of its profile frame.
struct FrameDefinition {
    engine::SpritePtr Image;
    std::string ProfileFrameTemplate;
};

// The selected avatar and frame, by their ids.
struct AvatarData {
    std::string Id;
    friend bool operator==(const AvatarData&, const AvatarData&) = default;
};
struct FrameData {
    std::string Id;
    friend bool operator==(const FrameData&, const FrameData&) = default;
};

// The player's avatars and frames as the reward screens read them; an id without a definition gives
// the default one. The selected avatar and frame are observable: a subscriber gets the later changes,
// and each change is kept in the record.
class CustomizationModule : public IModule, public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IModule, IAfterAuthStartable>;
    using Dependencies = engine::TypeList<LazyState<CustomizationState>&>;

    // Over a record of its own that nothing saves (screens' tests).
    CustomizationModule();
    // Over the saved record. Services built before sign-in hold the module, so the record is read only
    // by Start, after sign-in, which takes the saved selection; logs "Create module:
    // game::CustomizationModule".
    explicit CustomizationModule(LazyState<CustomizationState>& state);
    CustomizationModule(const CustomizationModule&) = delete;
    CustomizationModule& operator=(const CustomizationModule&) = delete;

    CustomizationState& State() override { return _state ? _state->Value() : *_ownState; }
    void Start() override;

    engine::ReactiveProperty<AvatarData> CurrentAvatar;
    engine::ReactiveProperty<FrameData> CurrentFrame;
    // A developer console hook.
    virtual void UnlockAll() {}

    virtual const AvatarDefinition& GetAvatar(std::string_view id) const {
        auto found = Avatars.find(id);
        return found != Avatars.end() ? found->second : DefaultAvatar;
    }
    virtual const FrameDefinition& GetFrame(std::string_view id) const {
        auto found = Frames.find(id);
        return found != Frames.end() ? found->second : DefaultFrame;
    }
    // (name, short description, long description).
    virtual std::tuple<std::string, std::string, std::string> GetLocalizedInfo(std::string_view id,
                                                                               CosmeticsType type) const {
        (void)type;
        return {std::string(id), {}, {}};
    }

    std::map<std::string, AvatarDefinition, std::less<>> Avatars;
    std::map<std::string, FrameDefinition, std::less<>> Frames;
    AvatarDefinition DefaultAvatar;
    FrameDefinition DefaultFrame;

private:
    void KeepSelection();

    std::unique_ptr<CustomizationState> _ownState;
    LazyState<CustomizationState>* _state = nullptr;
    engine::ReactiveSubscription _avatarKept;
    engine::ReactiveSubscription _frameKept;
};

}  // namespace game

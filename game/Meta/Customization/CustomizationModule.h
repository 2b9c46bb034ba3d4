#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/Core/ResourceSystem/AssetReference.h"
#include "game/Data/Customization/CustomizationResourceData.h"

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
// the default one. The selected avatar and frame are observable: a subscriber gets the later changes.
class CustomizationModule {
public:
    virtual ~CustomizationModule() = default;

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
};

}  // namespace game

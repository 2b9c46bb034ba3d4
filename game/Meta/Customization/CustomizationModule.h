#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/Sprite.h"
#include "game/Data/Customization/CustomizationResourceData.h"

namespace game {

// An avatar's picture.
struct AvatarDefinition {
    engine::SpritePtr Image;
};

// A frame's picture and the object template of its profile frame.
struct FrameDefinition {
    engine::SpritePtr Image;
    std::string ProfileFrameTemplate;
};

// The player's avatars and frames as the reward screens read them; an id without a definition gives
// the default one.
class CustomizationModule {
public:
    virtual ~CustomizationModule() = default;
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

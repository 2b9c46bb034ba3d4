/*
 * Shows an avatar and a frame in two separate images, either of which may be missing: the setters
 * skip a reference that yields nothing. Sprites and visibility are set independently of each
 * other.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/Progress/Customization/CustomizationModule.h"

namespace game {

// The avatar-and-frame view.
class ProfilePicture : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ProfilePicture";

    engine::Ref<engine::Image> _avatar;
    engine::Ref<engine::Image> _frame;

    void SetFrame(const FrameDefinition& frame) {
        if (engine::Image* image = _frame.Get()) image->SetSprite(frame.Image);
    }
    void SetParams(const AvatarDefinition& avatar, const FrameDefinition& frame) {
        if (engine::Image* image = _avatar.Get()) image->SetSprite(avatar.Image);
        SetFrame(frame);
    }
    // Switches the objects that hold the images and leaves the sprites alone, so a hidden picture
    // keeps its sprite for when it is enabled again.
    void SetEnabled(bool enableAvatar, bool enableFrame) {
        if (engine::Image* image = _avatar.Get()) image->GetObject().SetActive(enableAvatar);
        if (engine::Image* image = _frame.Get()) image->GetObject().SetActive(enableFrame);
    }

    template <class V>
    void Visit(V& v) {
        v("_avatar", _avatar);
        v("_frame", _frame);
    }
};

}  // namespace game

/*
 * Sets the picture of a frame instance, working out by itself which image to write to.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

// The instance of a profile frame's object template.
class ProfileFrame : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ProfileFrame";

    engine::Ref<engine::Image> _image;

    // An assigned _image is preferred; otherwise the Image on this object is used. With neither,
    // the call does nothing.
    void SetImage(const engine::SpritePtr& picture) {
        if (engine::Image* image = _image ? _image.Get() : GetComponent<engine::Image>())
            image->SetSprite(picture);
    }

    template <class V>
    void Visit(V& v) {
        v("_image", _image);
    }
};

}  // namespace game

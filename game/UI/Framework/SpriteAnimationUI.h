#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

// A flip-book over several images: every `spriteSwapDelayTime` seconds of scaled time the sprites
// rotate one step along the images. Fails at start, naming its object, without sprites.
class SpriteAnimationUI : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SpriteAnimationUI";

    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::SpritePtr> sprites;
    float spriteSwapDelayTime = 0.1f;

    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("images", images);
        v("sprites", sprites);
        v("spriteSwapDelayTime", spriteSwapDelayTime);
    }

private:
    void Swap();

    double _passedTime = 0;
    std::size_t _currentOffset = 0;
};

}  // namespace game

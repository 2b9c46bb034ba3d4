/*
 * Adds up frame time and, once the delay is reached, hands each image the next sprite in a
 * wrapping sequence.
 */
#include "game/UI/Framework/SpriteAnimationUI.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

namespace game {

void SpriteAnimationUI::Start() {
    if (sprites.empty())
        throw engine::InvalidOperationException(Name() + ": a sprite animation needs sprites");
    Swap();
}

void SpriteAnimationUI::Update() {
    if (sprites.empty()) return;
    _passedTime += engine::Time::DeltaTime();
    if (_passedTime < spriteSwapDelayTime) return;
    Swap();
    // Time beyond the delay is dropped, so a long frame advances one step, not several.
    _passedTime = 0;
}

void SpriteAnimationUI::Swap() {
    for (std::size_t i = 0; i < images.size(); ++i) {
        // With 3 sprites and offset 2, image 0 gets sprite 2 and image 1 gets sprite 0.
        if (engine::Image* image = images[i].Get())
            image->SetSprite(sprites[(i + _currentOffset) % sprites.size()]);
    }
    _currentOffset = (_currentOffset + 1) % sprites.size();
}

}  // namespace game

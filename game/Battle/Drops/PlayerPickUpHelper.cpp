/*
 * Measures how far a drop is from the player, using a radius and position cached per frame.
 */
#include "game/Battle/Drops/PlayerPickUpHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Utils/VectorUtils.h"

namespace game {

float PlayerPickUpHelper::GetPlayerPickUpRadius() {
    const std::int64_t frame = engine::Time::FrameCount();
    // The stored frame starts at -1, so the first call reads the player. Changes made later in the
    // same frame show up in the next one.
    if (frame != _lastFrameToGetRadius) {
        _lastFrameToGetRadius = frame;
        IPlayer& player = _player.Value();
        _pickUpRadius = player.Parameters().PickUpRadius();
        _playerPosition = player.Transform().Position();
    }
    return _pickUpRadius;
}

bool PlayerPickUpHelper::IsObjectInPickUpRadius(const engine::Vector3& position, float& pickUpRadius,
                                                float& distance) {
    // This call also refreshes _playerPosition, so it must come before the distance is taken.
    pickUpRadius = GetPlayerPickUpRadius();
    distance = VectorUtils::FastXZDist(position, _playerPosition);
    return distance <= pickUpRadius;
}

}  // namespace game

/*
 * Computes a circling projectile path from an angle and a growing radius around the centre kept by
 * the base class. The constructor sets that state and turns the body towards its first point. On
 * each step, TryGetFuturePositionAndRotateBody works out the next point without advancing the
 * path, then DoMoveStep commits angle, centre and radius. Both need the same step length, since
 * each derives the new state for itself.
 */
#include "game/Battle/Projectiles/Trajectory/SpiralTrajectoryBehaviour.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Trajectory/TrajectoryData.h"

namespace game {

SpiralTrajectoryBehaviour::SpiralTrajectoryBehaviour(engine::Transform* owner,
                                                     engine::Transform& projectileBody,
                                                     const SpiralTrajectoryData& data,
                                                     UnitParameters* parameters, EquipType equipSlot)
    : TrajectoryBehaviour(projectileBody, parameters, equipSlot), _spiralTrajectoryData(data) {
    (void)owner;
    SetCenterRotation(body.Rotation());
    if (data.Orientation == Orientation::Vertical) {
        SetCenter(body.Position());
        _radius = data.MinRadius.Or(0.0f);
        _angle = -1.5707964f;
    } else {
        // At 3π/2 the cosine is 0 and the sine -1, so the path starts below the raised centre:
        // with a radius of 2 and a MaxRadius of 5, that is 3 above the body along its up axis,
        // before any growth.
        SetCenter(body.Position() + body.Up() * data.MaxRadius);
        _radius = data.MinRadius.Value();
        _angle = 4.712389f;
    }
    // A zero step turns the body without moving it; it reads the centre, radius and angle, so it
    // has to come last.
    engine::Vector3 ignored;
    TryGetFuturePositionAndRotateBody(0, ignored);
}

float SpiralTrajectoryBehaviour::RadiusIncreaseDelta() {
    // Kept for the whole flight, so the predicted radius and the committed one grow by the same
    // amount.
    if (!_radiusIncreaseDelta) {
        float value = _spiralTrajectoryData.RadiusIncreaseDelta;
        if (UnitParameters* parameters = Parameters())
            parameters->GetSpiralProjectileRadiusIncreaseDelta(&_spiralTrajectoryData, value, EquipSlot());
        _radiusIncreaseDelta = value;
    }
    return *_radiusIncreaseDelta;
}

float SpiralTrajectoryBehaviour::LimitedRadius(float radius) const {
    if (_spiralTrajectoryData.ShouldHaveRadiusLimit && radius > _spiralTrajectoryData.MaxRadius)
        return _spiralTrajectoryData.MaxRadius;
    return radius;
}

bool SpiralTrajectoryBehaviour::TryGetFuturePositionAndRotateBody(float step,
                                                                  engine::Vector3& futurePosition) {
    const float a = _angle + step;
    const float r = LimitedRadius(_radius + RadiusIncreaseDelta());
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float x = _spiralTrajectoryData.InCircle ? c * r : -c * r;
    if (_spiralTrajectoryData.Orientation == Orientation::Vertical) {
        const engine::Vector3 o = Rotate({x, 0, s * r});
        futurePosition = {Center().x + o.x, Center().y, Center().z + o.z};
    } else {
        // The step ahead matches the distance DoMoveStep then moves the centre.
        futurePosition = Center() + Rotate({x, s * r, step});
    }
    FaceTowards(futurePosition);
    return true;
}

void SpiralTrajectoryBehaviour::DoMoveStep(float step, const engine::Vector3& futurePosition) {
    _angle += step;
    if (_spiralTrajectoryData.Orientation == Orientation::Horizontal)
        SetCenter(Center() + Rotate(engine::Axis::Forward) * step);
    _radius = LimitedRadius(_radius + RadiusIncreaseDelta());
    body.SetPosition(futurePosition);
    if (_spiralTrajectoryData.EndTrajectoryWhenMaxRadiusReached && _spiralTrajectoryData.MaxRadius > 0 &&
        _radius >= _spiralTrajectoryData.MaxRadius) {
        TrajectoryEnded();
    }
    ClampY();
}

}  // namespace game

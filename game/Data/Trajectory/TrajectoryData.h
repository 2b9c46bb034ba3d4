#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Data/Booster/Abstractions/IEntityWithModifiableParameters.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// The plane a spiral circles in.
enum class Orientation : std::int32_t { Horizontal = 0, Vertical = 1 };
ENGINE_ENUM_NAMES(Orientation, Horizontal, Vertical)

// The path of a range weapon's projectiles: a data asset that parameter modifiers can be aimed at. The
// kinds below add their own values; a projectile makes a fresh path from it for every shot.
class TrajectoryData : public DataAssetById, public IEntityWithModifiableParameters {
public:
    static constexpr std::string_view TypeName = "Data.Trajectory.TrajectoryData";
    ~TrajectoryData() override = default;

    // This asset as a T; throws InvalidCastException when it is another kind.
    template <class T>
    const T* As() const {
        const T* typed = dynamic_cast<const T*>(this);
        if (!typed)
            throw InvalidCastException("The trajectory " + Id() + " is no " + std::string(T::TypeName));
        return typed;
    }
    // This asset as a T, or null.
    template <class T>
    const T* SafeAs() const {
        return dynamic_cast<const T*>(this);
    }

    template <class V>
    void Visit(V&) {}
};

class StraightTrajectoryData : public TrajectoryData {
public:
    static constexpr std::string_view TypeName = "Data.Trajectory.StraightTrajectoryData";
    template <class V>
    void Visit(V&) {}
};

// Weaves sideways around the line of flight.
class SinusoidalTrajectoryData : public TrajectoryData {
public:
    static constexpr std::string_view TypeName = "Data.Trajectory.SinusoidalTrajectoryData";
    // Radians per second of flight.
    float Frequency = 0;
    // Sideways distance.
    float Amplitude = 0;

    template <class V>
    void Visit(V& v) {
        v("Frequency", Frequency);
        v("Amplitude", Amplitude);
    }
};

// Circles with a growing radius: around the line of flight (horizontal) or a fixed point (vertical).
class SpiralTrajectoryData : public TrajectoryData {
public:
    static constexpr std::string_view TypeName = "Data.Trajectory.SpiralTrajectoryData";
    game::Orientation Orientation = game::Orientation::Horizontal;
    // Mirrors the circling direction.
    bool InCircle = false;
    // The starting radius; a horizontal spiral starts from the stored value even when switched off.
    Optional<float> MinRadius;
    float MaxRadius = 0;
    // Radius growth per fixed step before modifiers.
    float RadiusIncreaseDelta = 0;
    bool ShouldHaveRadiusLimit = false;
    bool EndTrajectoryWhenMaxRadiusReached = false;

    template <class V>
    void Visit(V& v) {
        v("Orientation", Orientation);
        v("InCircle", InCircle);
        v("MinRadius", MinRadius);
        v("MaxRadius", MaxRadius);
        v("RadiusIncreaseDelta", RadiusIncreaseDelta);
        v("ShouldHaveRadiusLimit", ShouldHaveRadiusLimit);
        v("EndTrajectoryWhenMaxRadiusReached", EndTrajectoryWhenMaxRadiusReached);
    }
};

// One loop of a circle ahead of the shooter.
class BoomerangTrajectoryData : public TrajectoryData {
public:
    static constexpr std::string_view TypeName = "Data.Trajectory.BoomerangTrajectoryData";
    bool InCircle = false;
    float Radius = 0;
    float RotationSpeed = 0;

    template <class V>
    void Visit(V& v) {
        v("InCircle", InCircle);
        v("Radius", Radius);
        v("RotationSpeed", RotationSpeed);
    }
};

}  // namespace game

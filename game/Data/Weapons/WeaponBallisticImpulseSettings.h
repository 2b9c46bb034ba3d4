#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"

namespace game {

// How a hit throws a unit up and back (read by Unit::HandleImpulse).
class IBallisticImpulseSettings {
public:
    virtual ~IBallisticImpulseSettings() = default;
    virtual bool MakeImpulseOnHit() const = 0;
    virtual float ThrowHeight() const = 0;
    virtual float ThrowDistance() const = 0;
    virtual float DistanceInfluenceFactor() const = 0;
};

// The throw of a weapon's hits: a data asset the weapon data names.
class WeaponBallisticImpulseSettings : public DataAssetById, public IBallisticImpulseSettings {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.WeaponBallisticImpulseSettings";

    bool makeImpulseOnHit = true;
    float throwHeight = 5;
    float throwDistance = 5;
    float distanceInfluenceFactor = 0;

    bool MakeImpulseOnHit() const override { return makeImpulseOnHit; }
    float ThrowHeight() const override { return throwHeight; }
    float ThrowDistance() const override { return throwDistance; }
    float DistanceInfluenceFactor() const override { return distanceInfluenceFactor; }

    template <class V>
    void Visit(V& v) {
        v("MakeImpulseOnHit", makeImpulseOnHit);
        v("ThrowHeight", throwHeight);
        v("ThrowDistance", throwDistance);
        v("DistanceInfluenceFactor", distanceInfluenceFactor);
    }
};

// A throw made in code (the pushback skill); the constructor takes the distance before the height.
class BallisticImpulseSettings final : public IBallisticImpulseSettings {
public:
    BallisticImpulseSettings(bool makeImpulseOnHit, float throwDistance, float throwHeight,
                             float distanceInfluenceFactor)
        : _makeImpulseOnHit(makeImpulseOnHit),
          _throwHeight(throwHeight),
          _throwDistance(throwDistance),
          _distanceInfluenceFactor(distanceInfluenceFactor) {}

    bool MakeImpulseOnHit() const override { return _makeImpulseOnHit; }
    float ThrowHeight() const override { return _throwHeight; }
    float ThrowDistance() const override { return _throwDistance; }
    float DistanceInfluenceFactor() const override { return _distanceInfluenceFactor; }

private:
    bool _makeImpulseOnHit;
    float _throwHeight;
    float _throwDistance;
    float _distanceInfluenceFactor;
};

// The damage zone a projectile drops: its radius, a factor of the projectile's damage per attack and
// the seconds between attacks.
class ProjectileDamageAreaHubConfig : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.ProjectileDamageAreaHubConfig";

    float Radius = 0;
    float PercentOfProjectileDamage = 0;
    float DamageTimeInterval = 1;

    template <class V>
    void Visit(V& v) {
        v("Radius", Radius);
        v("PercentOfProjectileDamage", PercentOfProjectileDamage);
        v("DamageTimeInterval", DamageTimeInterval);
    }
};

}  // namespace game

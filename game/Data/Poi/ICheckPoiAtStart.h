#pragma once

namespace game {

// A kind whose attention marker is asked for at start (PoiShowModule::ShouldShowPoiAtStart); its
// sub-interface says how long a shown marker stays hidden.
class ICheckPoiAtStart {
public:
    virtual ~ICheckPoiAtStart() = default;
};

// Shown once a day.
class IPoiAtStartPerDay : public ICheckPoiAtStart {};

// Shown once per app session.
class IPoiAtStartPerSession : public ICheckPoiAtStart {};

}  // namespace game

#pragma once

#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/di/EntryPoints.h"

namespace game {

// The rewarded-ad mediation behind the ad manager: initialised when the root scope starts it. Main
// thread only.
class AdvertisementProvider : public engine::IStartEntry {
public:
    virtual std::string LastError() const = 0;
    virtual std::string CurrentPlacement() const = 0;
    // Once; later calls do nothing.
    virtual void Initialize() = 0;
    // Shows a rewarded ad: true when it was watched to its end.
    virtual engine::Task<bool> Show() = 0;
    virtual bool IsPlacementReady() = 0;
    virtual double Revenue() const { return _revenue; }
    virtual void SetRevenue(double revenue) { _revenue = revenue; }
    // The boot waits for this before the start scene opens.
    virtual bool Initialised() const { return _initialised; }
    virtual void SetInitialised(bool initialised) { _initialised = initialised; }
    virtual std::string NetWorkName() const { return _netWorkName; }
    virtual void SetNetWorkName(std::string name) { _netWorkName = std::move(name); }

    void Start() override { Initialize(); }

private:
    double _revenue = 0;
    bool _initialised = false;
    std::string _netWorkName = "EMPTY";
};

}  // namespace game

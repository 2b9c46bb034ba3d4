#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class NavigationSystem;

// The scene's local-avoidance simulator: while one is enabled in the running scenes, the avoidance
// agents keep clear of each other (NavigationSystem::Simulator() tells whether there is one). Each
// agent looks at up to `maxNeighbours` (at most 32) of the nearest others within `neighbourDistance` and
// keeps clear of them for `timeHorizon` seconds ahead. Main thread.
class AvoidanceSimulator : public Component {
public:
    static constexpr std::string_view TypeName = "AvoidanceSimulator";

    ~AvoidanceSimulator() override;

    float TimeHorizon() const { return _timeHorizon; }
    void SetTimeHorizon(float seconds) { _timeHorizon = seconds; }
    float NeighbourDistance() const { return _neighbourDistance; }
    void SetNeighbourDistance(float distance) { _neighbourDistance = distance; }
    std::int32_t MaxNeighbours() const { return _maxNeighbours; }
    void SetMaxNeighbours(std::int32_t count) { _maxNeighbours = count; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("timeHorizon", _timeHorizon);
        v("neighbourDistance", _neighbourDistance);
        v("maxNeighbours", _maxNeighbours);
    }

private:
    friend class NavigationSystem;

    NavigationSystem* _system = nullptr;
    float _timeHorizon = 1.0f;
    float _neighbourDistance = 4.0f;
    std::int32_t _maxNeighbours = 10;
};

}  // namespace engine

#pragma once

#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace game {

class GameResourceBase;
class GameResourceObject;
class IBattleResourceController;
class IdleLevelDataHolder;

// The resource objects gathered by one tap: every object whose screen point lies within Radius pixels
// of the press point joins the heap, which is credited when the press ends.
class ResourceHeapController {
public:
    static constexpr float Radius = 200.0f;

    using Dependencies = engine::TypeList<IdleLevelDataHolder&, IBattleResourceController&>;
    ResourceHeapController(IdleLevelDataHolder& idleLevelDataHolder,
                           IBattleResourceController& battleResourceController)
        : _idleLevelDataHolder(idleLevelDataHolder), _battleResourceController(battleResourceController) {}

    // Screen x and y in pixels and the depth in front of the camera all count. False without a camera.
    bool CanBeAddedToHeap(const engine::Vector3& position) const;
    void AddToHeap(const GameResourceObject& res);
    // Credits every heap entry, then empties the heap.
    void CollectHeap();
    void SetPoint(const engine::Vector3& point) { _point = point; }
    void SetCamera(engine::Camera* camera) { _camera = camera; }

private:
    std::vector<std::pair<const GameResourceBase*, float>> _heap;
    IdleLevelDataHolder& _idleLevelDataHolder;
    IBattleResourceController& _battleResourceController;
    engine::Camera* _camera = nullptr;
    engine::Vector3 _point{0.0f};
};

}  // namespace game

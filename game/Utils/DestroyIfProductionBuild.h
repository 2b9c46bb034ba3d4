#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"

namespace engine {
class Application;
}

namespace game {

// Debug-only objects: destroys its object unless this is a development build, as soon as it is
// injected with the application; one that is never injected counts as in a production build and goes
// at its start.
class DestroyIfProductionBuild : public engine::Component,
                                 public engine::Injectable<DestroyIfProductionBuild> {
public:
    static constexpr std::string_view TypeName = "DestroyIfProductionBuild";

    void Inject(engine::Application& application);

    void Start() override;

private:
    void Decide(bool developmentBuild);

    bool _decided = false;
};

}  // namespace game

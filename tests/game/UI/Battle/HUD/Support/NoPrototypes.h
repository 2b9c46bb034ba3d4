#pragma once

#include <string_view>

#include "engine/di/TypeId.h"
#include "game/Utils/Pool/IPrototypeProvider.h"

namespace hud_test_support {

// An object pool's prototype source with nothing on it: the HUD widgets under test pool only the
// templates their scene objects name.
class NoPrototypes final : public game::IPrototypeProvider {
public:
    engine::SceneObject* LoadPrototype(std::string_view, engine::TypeId) override { return nullptr; }
};

}  // namespace hud_test_support

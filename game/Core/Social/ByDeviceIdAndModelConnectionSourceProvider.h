#pragma once

#include <string>

#include "engine/di/TypeList.h"
#include "game/Core/Social/IConnectionSourceProvider.h"

namespace engine {
class Device;
}

namespace game {

// The device's readable name, " _ " and its unique identifier, fixed when created.
class ByDeviceIdAndModelConnectionSourceProvider : public IConnectionSourceProvider {
public:
    using Interfaces = engine::TypeList<IConnectionSourceProvider>;
    using Dependencies = engine::TypeList<engine::Device&>;
    explicit ByDeviceIdAndModelConnectionSourceProvider(const engine::Device& device);

    const std::string& ConnectionSource() const override { return _connectionSource; }

private:
    std::string _connectionSource;
};

}  // namespace game

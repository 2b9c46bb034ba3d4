#pragma once

#include <string>
#include <utility>

#include "game/Core/Localization/Abstractions/ILocalizableItem.h"

namespace game {

// An unlock condition; the kinds derive from it and are evaluated by the locks resolver.
class Lock : public ILocalizableItem {
public:
    explicit Lock(std::string id = {}) : _id(std::move(id)) {}
    const std::string& name() const override { return _id; }

private:
    std::string _id;
};

// Open once the player has completed `Wave` waves.
class ByCompletedWavesLock : public Lock {
public:
    using Lock::Lock;
    int Wave = 0;
};

}  // namespace game

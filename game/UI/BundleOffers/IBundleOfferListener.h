#pragma once

#include "engine/core/IDisposable.h"

namespace game {

// Watches one adaptive offer and decides when it may show; stepped every frame while it lives.
class IBundleOfferListener : public engine::IDisposable {
public:
    virtual void Update() = 0;
};

}  // namespace game

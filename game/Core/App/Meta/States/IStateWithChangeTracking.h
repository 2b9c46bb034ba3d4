#pragma once

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// A record that knows whether it changed since it was last written: a save writes it only then.
class IStateWithChangeTracking : public IState {
public:
    virtual void SetChanged() = 0;
    virtual bool IsChanged() const = 0;
    // Called right after the record has been written.
    virtual void AcceptChanges() = 0;
};

}  // namespace game

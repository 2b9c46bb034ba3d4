#pragma once

#include "game/Core/App/Meta/States/IStateWithChangeTracking.h"

namespace game {

// Base of the change-tracked records. The change flag is not part of the stored form, so a record
// made by its constructor or read from its text starts unchanged.
class StateBase : public IStateWithChangeTracking {
public:
    void SetChanged() override { _isChanged = true; }
    bool IsChanged() const override { return _isChanged; }
    void AcceptChanges() override { _isChanged = false; }

private:
    bool _isChanged = false;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// The persistence handle of one record, as the saves see it: its stored name, the record (loaded or
// made on first read) and its text.
class IStateWrapper {
public:
    // State providers constructed since this was last set to 0 (the application start and the start
    // of sign-in reset it): the start scene refuses to go on when a record was reached before sign-in.
    // Main thread only.
    static inline std::int32_t CreatedWrappers = 0;
    // What the start flow runs after sign-in when the game server is in use: throws
    // InvalidOperationException when a provider was built before (CreatedWrappers above 0).
    static void ThrowIfCreatedBeforeAuth();

    virtual ~IStateWrapper() = default;

    // The name the record is stored under.
    virtual const std::string& TypeName() const = 0;
    // The record; the first read loads it, or makes its default when nothing is saved.
    virtual IState& State() = 0;
    // The record's JSON text; loads or makes the record first.
    virtual std::string SerializedState() = 0;
    // The same text in `text`, whose capacity a caller that saves often keeps between saves.
    virtual void SerializeStateInto(std::string& text) { text = SerializedState(); }
};

}  // namespace game

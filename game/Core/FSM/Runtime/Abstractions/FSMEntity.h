#pragma once

#include <string>
#include <vector>

#include "engine/async/detail/FramePool.h"

namespace game {

class FSMEntryPointResolverBase;

// A node of a running state machine: a state it rests in, a through transition it passes within one
// update, or (for the runtime) anything else. Owned by its machine; main thread only. Nodes and their
// lists take their storage from the frame pool's free lists: a unit builds a new machine every life, and
// a warm build takes nothing from the heap.
class FSMEntity : public engine::detail::FramePooled {
public:
    enum class Kind { State, ThroughTransition, Other };
    using Links = std::vector<FSMEntity*, engine::detail::FramePoolAllocator<FSMEntity*>>;

    virtual ~FSMEntity() = default;
    FSMEntity(const FSMEntity&) = delete;
    FSMEntity& operator=(const FSMEntity&) = delete;

    // The nodes this one leads to: through transitions first, then by order, highest first.
    const Links& Next() const { return next; }
    Kind EntityKind() const { return _kind; }

    virtual bool CanEnter(FSMEntity* previousState) {
        (void)previousState;
        return true;
    }
    virtual void OnPreviousStateEnter(FSMEntity* previousState) { (void)previousState; }

    // The run-time class's name without its namespace, as the machine's errors show it.
    std::string TypeName() const;

protected:
    explicit FSMEntity(Kind kind = Kind::Other) : _kind(kind) {}

    Links next;

private:
    friend class FSMEntryPointResolverBase;
    Kind _kind;
};

}  // namespace game

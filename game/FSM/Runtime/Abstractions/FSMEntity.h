#pragma once

#include <string>
#include <vector>

namespace game {

class FSMEntryPointResolverBase;

// A node of a running state machine: a state it rests in, a through transition it passes within one
// update, or (for the runtime) anything else. Owned by its machine; main thread only.
class FSMEntity {
public:
    enum class Kind { State, ThroughTransition, Other };

    virtual ~FSMEntity() = default;
    FSMEntity(const FSMEntity&) = delete;
    FSMEntity& operator=(const FSMEntity&) = delete;

    // The nodes this one leads to: through transitions first, then by order, highest first.
    const std::vector<FSMEntity*>& Next() const { return next; }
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

    std::vector<FSMEntity*> next;

private:
    friend class FSMEntryPointResolverBase;
    Kind _kind;
};

}  // namespace game

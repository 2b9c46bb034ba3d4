#pragma once

#include <utility>

namespace game {

// Holds a flag for a scope, for storage an object keeps from call to call: the outermost scope takes the
// kept storage and clears the flag when it ends, also by an exception; a scope opened while another
// holds the flag (a call made from within the first) leaves the flag alone and uses storage of its own.
class OutermostScope {
public:
    explicit OutermostScope(bool& inUse) : _inUse(inUse), _outermost(!std::exchange(inUse, true)) {}
    ~OutermostScope() {
        if (_outermost) _inUse = false;
    }
    OutermostScope(const OutermostScope&) = delete;
    OutermostScope& operator=(const OutermostScope&) = delete;

    bool Outermost() const { return _outermost; }

private:
    bool& _inUse;
    bool _outermost;
};

}  // namespace game

#pragma once

#include "engine/di/Container.h"
#include "engine/di/TypeList.h"
#include "game/Battle/Units/IPlayer.h"

namespace game {

// The current player character, resolved from the scope on first use (it may be made after the services
// that need it).
class LazyPlayer {
public:
    using Dependencies = engine::TypeList<engine::Container&>;
    explicit LazyPlayer(engine::Container& resolver) : _resolver(resolver) {}

    // Throws ResolutionException when the scope has no player.
    IPlayer& Value() {
        if (!_player) _player = &_resolver.Resolve<IPlayer>();
        return *_player;
    }
    // The player as a T (PlayerCore in a battle), or null.
    template <class T>
    T* GetValue() {
        return dynamic_cast<T*>(&Value());
    }

private:
    engine::Container& _resolver;
    IPlayer* _player = nullptr;
};

}  // namespace game

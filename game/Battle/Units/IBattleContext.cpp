/*
 * Recognises a battle scope by looking up IBattleContext as the container's scope class.
 */
#include "game/Battle/Units/IBattleContext.h"

#include "engine/di_scene/ContainerScope.h"

namespace game {

bool IBattleContext::IsBattleScope(const engine::Container* scope) {
    return scope && engine::ScopeOf<IBattleContext>(*scope) != nullptr;
}

}  // namespace game

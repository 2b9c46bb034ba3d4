#pragma once

#include <cstdint>

namespace engine {

// How long an object made by a registration lives, and who shares it.
enum class Lifespan : std::uint8_t {
    Singleton,  // one, made and owned by the scope that registered it
    Scoped,     // one per scope that resolves it (a scoped registration of the root gives each scope its own)
    Transient,  // a new one per request, owned by the scope that resolves it
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

namespace game {

// A configuration record that names the assets it needs (with those of the records it holds), for the
// content tools; the running game does not read it.
class IAssetDependenciesCollector {
public:
    virtual ~IAssetDependenciesCollector() = default;
    // Resource names.
    virtual std::vector<std::string> Dependencies() const = 0;
};

}  // namespace game

#pragma once

#include <string_view>
#include <vector>

#include "engine/navigation/NavGraphAsset.h"
#include "engine/scene/Component.h"

namespace engine {

// Puts its graphs in use by the navigation facility while it is enabled, in its order after those
// already in use. A scene names its graphs with it:
//
//     {"type": "NavigationGraphs", "fields": {"graphs": ["Arena"]}}
class NavigationGraphs : public Component {
public:
    static constexpr std::string_view TypeName = "NavigationGraphs";

    const std::vector<NavGraphAsset>& GetGraphs() const { return _graphs; }
    // Takes effect at the next enabling.
    void SetGraphs(std::vector<NavGraphAsset> graphs) { _graphs = std::move(graphs); }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("graphs", _graphs);
    }

private:
    // What was put in use at enabling, taken out again at disabling.
    std::vector<std::shared_ptr<const NavGraph>> _inUse;
    std::vector<NavGraphAsset> _graphs;
};

}  // namespace engine

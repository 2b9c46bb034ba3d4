#pragma once

#include <type_traits>

#include "engine/di/TypeId.h"

namespace engine {
class ContainerBuilder;
}

namespace game {

// How a feature folder joins the container scopes: through one function of its own,
//
//     void ShopInstaller::InstallShop(const FeatureRows& rows) {
//         rows.MetaModules([](engine::ContainerBuilder& builder) {
//             MetaModuleRegistration::RegisterWithDefaultStateProvider<ShopModuleState, ShopModule>(builder);
//         });
//         rows.MetaScene([](engine::ContainerBuilder& builder) { ... });
//     }
//
// which hands each list it joins a function registering its rows there (services, states with their
// providers, tables, entry points). The lists and their order belong to game/Contexts: each list calls
// InstallShop once, at the feature's place in it, and only the functions given for that list run. So a
// feature never edits a shared installer body to join: it adds one call to each list it joins.
//
// A feature with a second place in one list names it with a part type of its own, both here
// (rows.MetaModules<ShopInstaller::Offers>(...)) and in the list
// (InstallShop(rows.At<ShopInstaller::Offers>())).
class FeatureRows {
public:
    using Rows = void (*)(engine::ContainerBuilder& builder);

    // The lists the game builds. Root, CommonScoped, Migrations and MetaModules are rows of the root
    // scope; MetaScene and BattleScene are the scopes of the meta scene and of a battle scene; BattleRun
    // is the run scope, kept across the chapter scenes of one run.
    enum class List { Root, CommonScoped, Migrations, MetaModules, MetaScene, BattleScene, BattleRun };

    // The rows of `list` (at each feature's first place), registered into `builder`.
    FeatureRows(List list, engine::ContainerBuilder& builder) : _list(list), _builder(&builder) {}

    // The same list at the place of the part TPart.
    template <class TPart>
    FeatureRows At() const {
        FeatureRows rows = *this;
        rows._part = engine::TypeIdOf<TPart>();
        return rows;
    }

    template <class TPart = void>
    void Root(Rows rows) const {
        Add<TPart>(List::Root, rows);
    }
    template <class TPart = void>
    void CommonScoped(Rows rows) const {
        Add<TPart>(List::CommonScoped, rows);
    }
    template <class TPart = void>
    void Migrations(Rows rows) const {
        Add<TPart>(List::Migrations, rows);
    }
    template <class TPart = void>
    void MetaModules(Rows rows) const {
        Add<TPart>(List::MetaModules, rows);
    }
    template <class TPart = void>
    void MetaScene(Rows rows) const {
        Add<TPart>(List::MetaScene, rows);
    }
    template <class TPart = void>
    void BattleScene(Rows rows) const {
        Add<TPart>(List::BattleScene, rows);
    }
    template <class TPart = void>
    void BattleRun(Rows rows) const {
        Add<TPart>(List::BattleRun, rows);
    }

private:
    template <class TPart>
    void Add(List list, Rows rows) const {
        engine::TypeId part = nullptr;
        if constexpr (!std::is_void_v<TPart>) part = engine::TypeIdOf<TPart>();
        if (list == _list && part == _part) rows(*_builder);
    }

    List _list;
    engine::TypeId _part = nullptr;
    engine::ContainerBuilder* _builder;
};

}  // namespace game

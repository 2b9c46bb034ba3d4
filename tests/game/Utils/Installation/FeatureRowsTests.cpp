/*
 * Checks that a feature can give its rows for several lists in one install function while only
 * those for the list being built are registered. Built runs such a function for one list, builds
 * the container and returns the names of the resolved rows, which show what was registered and in
 * which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace feature_rows_tests {

using List = game::FeatureRows::List;

// The rows of the test features, each a named singleton answering for IRow.
class IRow {
public:
    virtual ~IRow() = default;
    virtual std::string Name() const = 0;
};

// The characters of the name are template arguments, so each name makes a separate type that can
// be registered by itself: Row<'w', '1'> is called w1.
template <char... C>
class Row final : public IRow {
public:
    using Interfaces = engine::TypeList<IRow>;
    using Dependencies = engine::TypeList<>;
    std::string Name() const override { return std::string{C...}; }
};

// Features pass the address of an instance of this function to a list method, so a row's
// registration can be held back when another list is being built.
template <class TRow>
void Register(engine::ContainerBuilder& builder) {
    builder.Register<TRow>(engine::Lifespan::Singleton).AsInterfaces();
}

// A feature with rows in two lists and a second place in one of them.
struct Wallet {
    // An empty tag that names the second place in the meta list. Rows given under it are left out
    // of a normal install and are taken when the install runs with At<Refunds>().
    struct Refunds {};
    static void InstallWallet(const game::FeatureRows& rows) {
        rows.Root(&Register<Row<'w', 'r'>>);
        rows.MetaModules(&Register<Row<'w', '1'>>);
        rows.MetaModules<Refunds>(&Register<Row<'w', '2'>>);
        rows.MetaScene(&Register<Row<'w', 's'>>);
    }
};

// A feature of the meta list only.
struct Shop {
    static void InstallShop(const game::FeatureRows& rows) { rows.MetaModules(&Register<Row<'s'>>); }
};

std::vector<std::string> Built(List list, void (*configure)(const game::FeatureRows& rows)) {
    engine::ContainerBuilder builder;
    game::FeatureRows rows(list, builder);
    configure(rows);
    auto container = builder.Build();
    std::vector<std::string> names;
    // The tests compare these names in sequence, so they rely on ResolveAll returning rows in the
    // order of registration.
    for (IRow* row : container->ResolveAll<IRow>()) names.push_back(row->Name());
    return names;
}

}  // namespace feature_rows_tests

using namespace feature_rows_tests;

TEST(FeatureRowsTests, EachListGetsOnlyTheRowsAFeatureGaveForIt) {
    EXPECT_EQ(Built(List::Root, &Wallet::InstallWallet), (std::vector<std::string>{"wr"}));
    EXPECT_EQ(Built(List::MetaModules, &Wallet::InstallWallet), (std::vector<std::string>{"w1"}));
    EXPECT_EQ(Built(List::MetaScene, &Wallet::InstallWallet), (std::vector<std::string>{"ws"}));
    EXPECT_TRUE(Built(List::BattleScene, &Wallet::InstallWallet).empty());
}

TEST(FeatureRowsTests, APartPutsAFeatureSecondRowsAtTheListsOtherPlace) {
    auto meta = [](const game::FeatureRows& rows) {
        Wallet::InstallWallet(rows);
        Shop::InstallShop(rows);
        // The same install function runs a second time, but now only the Refunds row is taken: w1
        // is not repeated, and w2 lands after the shop's s.
        Wallet::InstallWallet(rows.At<Wallet::Refunds>());
    };
    EXPECT_EQ(Built(List::MetaModules, meta), (std::vector<std::string>{"w1", "s", "w2"}));
}

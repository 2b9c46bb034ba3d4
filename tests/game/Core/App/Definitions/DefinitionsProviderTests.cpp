/*
 * Checks how a definitions provider indexes table rows and data assets and answers lookups by id,
 * by type, by interface and through extra data. Each provider test fills a hand-made list, turns
 * it into a provider and queries the result; bad lists have to fail while the provider is being
 * built. Data assets come from factories that count their calls, so a test can tell whether a
 * query loaded an asset or merely knew of it. The last test drives a lazy definition directly,
 * without a provider.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/DefinitionsProvider.h"
#include "game/Core/App/Definitions/LazyDefinition.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "tests/game/Core/App/Support/ErrorMessage.h"
#include "tests/game/Core/App/Support/TestDefinitions.h"

using namespace definitions_test;

namespace definitions_provider_tests {

// The descriptor is dereferenced unchecked, so the type must be registered before this is called.
// A descriptor of another kind makes the reference cast throw std::bad_cast.
const game::DefinitionType& TypeOf(const game::TypeDescriptor* descriptor) {
    return dynamic_cast<const game::DefinitionType&>(*descriptor);
}

// Builds definitions lists by hand: tables of records and data assets made by counting factories.
struct ListBuilder {
    game::DefinitionsList list;
    std::map<std::string, int> loads;

    template <class T>
    ListBuilder& Table(std::string name, std::vector<T> rows) {
        list.AddTable(std::move(name),
                      game::DefinitionTable::Of(std::make_shared<std::vector<T>>(std::move(rows))));
        return *this;
    }

    template <class T>
    ListBuilder& Asset(std::string name, T record, game::ExtraDataMap extra) {
        // The record is made up front and shared, so the factory returns the same object on each
        // call and only the counter shows a load.
        auto shared = std::make_shared<T>(std::move(record));
        // Decided at compile time, because records that do not derive from DataAssetById, such as
        // SingleAsset in these tests, take no asset name here.
        if constexpr (std::is_base_of_v<game::DataAssetById, T>) shared->SetAssetName(name);
        auto factory = [this, name, shared]() -> std::shared_ptr<game::IDefinition> {
            ++loads[name];
            return shared;
        };
        list.AddAsset(name, std::make_unique<game::LazyDefinition>(TypeOf(game::TypeRegistry::Find<T>()),
                                                                   factory, std::move(extra)));
        return *this;
    }

    // Moves the list out, so each builder is good for one Build. The second argument is the
    // version that the provider reports.
    game::DefinitionsProvider Build() { return game::DefinitionsProvider(std::move(list), 0); }
};

Item MakeItem(std::string id, int cost) {
    Item item;
    item.id = std::move(id);
    item.Cost = cost;
    return item;
}

TaggedItem MakeTagged(std::string id, std::string label) {
    TaggedItem item;
    item.id = std::move(id);
    item.Label = std::move(label);
    return item;
}

TaggedAsset MakeAsset(std::string label) {
    TaggedAsset asset;
    asset.Label = std::move(label);
    return asset;
}

// Reduces records to their tags in list order, so one comparison checks both which records were
// found and their order.
std::vector<std::string> Tags(const std::vector<ITagged*>& records) {
    std::vector<std::string> tags;
    for (const ITagged* record : records) tags.push_back(record->Tag());
    return tags;
}

}  // namespace definitions_provider_tests

using namespace definitions_provider_tests;

class DefinitionsProviderTests : public ::testing::Test {
protected:
    // Has to run before a test body, since ListBuilder::Asset looks up the type descriptor as soon
    // as an asset is added.
    void SetUp() override { RegisterTestTypes(); }
};

TEST_F(DefinitionsProviderTests, AllOfAnInterfaceAreTheTableRecordsFirstThenTheDataAssetsInMapOrder) {
    ListBuilder builder;
    // Install order: the tables, then the data assets in resources-map order.
    builder
        .Table<TaggedItem>("Configs/Definitions/Tests.TaggedItem",
                           {MakeTagged("a", "row a"), MakeTagged("b", "row b")})
        .Table<Item>("Configs/Definitions/Tests.Item", {MakeItem("sword", 5)})
        .Table<TaggedItem>("Configs/Definitions/Tests.More", {MakeTagged("c", "row c")})
        .Asset("Gold", MakeAsset("asset gold"), {{"DefinitionId", "Gold"}})
        .Asset("Steps", SingleAsset{}, {})
        .Asset("Amber", MakeAsset("asset amber"), {{"DefinitionId", "Amber"}});
    game::DefinitionsProvider provider = builder.Build();
    // The Item table and the Steps asset do not appear in the result. Gold precedes Amber, so the
    // assets follow insertion order, not alphabetical order.
    const std::vector<ITagged*>& tagged = provider.GetAllOf<ITagged>();
    EXPECT_EQ(Tags(tagged),
              (std::vector<std::string>{"row a", "row b", "row c", "asset gold", "asset amber"}));
    // The same list object on every later call; no data asset of another kind was loaded.
    EXPECT_EQ(&provider.GetAllOf<ITagged>(), &tagged);
    // Uses count because loads["Steps"] would insert a zero entry, and the same check at the end
    // of the test would then fail.
    EXPECT_EQ(builder.loads.count("Steps"), 0u);
    EXPECT_EQ(builder.loads["Gold"], 1);
    // A base record type matches its derived records too.
    EXPECT_EQ(provider.GetAllOf<Item>().size(), 4u);
    // The lazy query finds Steps by its declared type and does not run its factory.
    EXPECT_EQ(provider.GetAllOfLazy<game::IDefinitionSingle>().size(), 1u);
    EXPECT_EQ(builder.loads.count("Steps"), 0u);
}

TEST_F(DefinitionsProviderTests, LookupsByIdCheckTheRecordType) {
    ListBuilder builder;
    builder.Table<Item>("Configs/Definitions/Tests.Item", {MakeItem("sword", 5)})
        .Asset("Gold", MakeAsset("shiny"), {{"DefinitionId", "Gold"}});
    game::DefinitionsProvider provider = builder.Build();
    EXPECT_EQ(provider.Get<Item>("sword").Cost, 5);
    EXPECT_EQ(provider.Get<TaggedAsset>("Gold").Label, "shiny");
    EXPECT_EQ(provider.Get<ITagged>("Gold").Tag(), "shiny");
    // An id that exists with another record type is a plain false from TryGet but an
    // InvalidCastException from Get. An unknown id gives KeyNotFoundException instead, so callers
    // can tell the two cases apart.
    TaggedItem* wrong = nullptr;
    EXPECT_FALSE(provider.TryGet<TaggedItem>("sword", wrong));
    EXPECT_EQ(wrong, nullptr);
    EXPECT_THROW(provider.Get<TaggedItem>("sword"), game::InvalidCastException);
    game::IDefinitionById* any = nullptr;
    EXPECT_TRUE(provider.TryGet("Gold", any));
    EXPECT_EQ(any->Id(), "Gold");
    EXPECT_FALSE(provider.TryGet("shield", any));
    EXPECT_THROW(provider.Get<Item>("shield"), engine::KeyNotFoundException);
    EXPECT_THROW(provider.GetExtraData("shield"), engine::KeyNotFoundException);
    // A table row has no extra data, which yields an empty map; an unknown id throws.
    EXPECT_TRUE(provider.GetExtraData("sword").empty());
}

TEST_F(DefinitionsProviderTests, ASingleRecordIsFoundByItsExactTypeOnly) {
    ListBuilder builder;
    SingleConfig single;
    single.Value = 7;
    builder.Table<SingleConfig>("Configs/Definitions/Tests.SingleConfig", {single});
    game::DefinitionsProvider provider = builder.Build();
    EXPECT_EQ(provider.Get<SingleConfig>().Value, 7);
    // The record is filed under its concrete type, so asking by the interface misses it even
    // though it is the sole single record.
    EXPECT_THROW(provider.Get<game::IDefinitionSingle>(), engine::KeyNotFoundException);
    EXPECT_THROW(provider.Get<SingleAsset>(), engine::KeyNotFoundException);
    EXPECT_EQ(provider.Version(), 0);
}

TEST_F(DefinitionsProviderTests, ADuplicatedIdStopsTheStartNamingTheIdAndBothTables) {
    ListBuilder builder;
    builder.Table<Item>("Configs/Definitions/Tests.Item", {MakeItem("sword", 5)})
        .Table<TaggedItem>("Configs/Definitions/Tests.TaggedItem", {MakeTagged("sword", "again")});
    // The check happens during Build, before any lookup. Tables are named in the order they were
    // added, so the one that took the id first comes first.
    EXPECT_EQ(content_test_support::ErrorMessageOf([&] { builder.Build(); }),
              "Duplicate definition id \"sword\": in table Configs/Definitions/Tests.Item and in table "
              "Configs/Definitions/Tests.TaggedItem");
}

TEST_F(DefinitionsProviderTests, ADataAssetIdCollidingWithATableRowIsADuplicateToo) {
    ListBuilder builder;
    // The row id and the asset's DefinitionId entry are both Gold, so rows and assets share one id
    // space.
    builder.Table<Item>("Configs/Definitions/Tests.Item", {MakeItem("Gold", 1)})
        .Asset("Gold", MakeAsset("x"), {{"DefinitionId", "Gold"}});
    EXPECT_THROW(builder.Build(), engine::ArgumentException);
}

TEST_F(DefinitionsProviderTests, TwoRowsOfASingleRecordTypeStopTheStart) {
    ListBuilder builder;
    builder.Table<SingleConfig>("Configs/Definitions/Tests.SingleConfig", {SingleConfig{}, SingleConfig{}});
    // Both rows come from the same table, which is why the message names that table twice.
    EXPECT_EQ(content_test_support::ErrorMessageOf([&] { builder.Build(); }),
              "Two single records of type Tests.SingleConfig: in table "
              "Configs/Definitions/Tests.SingleConfig and in "
              "table Configs/Definitions/Tests.SingleConfig");
}

TEST_F(DefinitionsProviderTests, ADataAssetWithAnIdButNoDefinitionIdEntryStopsTheStart) {
    ListBuilder builder;
    // The empty extra data is what fails here. A single asset such as Steps in the first test is
    // accepted without the entry, as it is not looked up by id.
    builder.Asset("Gold", MakeAsset("x"), {});
    EXPECT_THROW(builder.Build(), engine::KeyNotFoundException);
}

TEST_F(DefinitionsProviderTests, TheGroupOfARecordIsFoundThroughItsExtraData) {
    ListBuilder builder;
    builder.Asset("Metals", MakeAsset("group"), {{"DefinitionId", "Metals"}})
        .Asset("Gold", MakeAsset("gold"), {{"DefinitionId", "Gold"}, {"TaggedAsset", "Metals"}});
    game::DefinitionsProvider provider = builder.Build();
    // Gold's extra data maps TaggedAsset to Metals, so the lookup goes from Gold to the id Metals
    // and returns the record labelled "group", not Gold itself.
    EXPECT_EQ(provider.GetFromExtraData<TaggedAsset>("Gold").Label, "group");
    // Metals exists but has no TaggedAsset entry, while Silver is not a known id; both end in the
    // same exception.
    EXPECT_THROW(provider.GetFromExtraData<TaggedAsset>("Metals"), engine::KeyNotFoundException);
    EXPECT_THROW(provider.GetFromExtraData<TaggedAsset>("Silver"), engine::KeyNotFoundException);
}

TEST_F(DefinitionsProviderTests, ADataAssetThatCannotBeLoadedIsAskedForAgainNextTime) {
    int calls = 0;
    game::LazyDefinition lazy(TypeOf(game::TypeRegistry::Find<SingleAsset>()),
                              [&calls]() -> std::shared_ptr<game::IDefinition> {
                                  // The first call raises the counter to 1 and returns null; the
                                  // second raises it to 2 and makes the asset.
                                  return ++calls < 2 ? nullptr : std::make_shared<SingleAsset>();
                              },
                              {});
    EXPECT_EQ(lazy.GetOrCreate(), nullptr);
    EXPECT_FALSE(lazy.IsCreated());
    game::IDefinition* made = lazy.GetOrCreate();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(lazy.GetOrCreate(), made);
    // Three requests made two factory calls: a null result is not remembered, a created object is.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(&made->Type(), game::TypeRegistry::Find<SingleAsset>());
}

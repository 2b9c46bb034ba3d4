/*
 * Covers objects that are collections themselves but are held through a pointer to an unrelated
 * interface. Such an object needs a type tag: a list is wrapped in an object with "$type" and
 * "$values", while a map takes the tag in among its own keys. The fixture registers both
 * collection types for Source before each test, and the sample sets them beside members declared
 * as plain collections, which are written untagged.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/Json.h"
#include "engine/serialization/Subtypes.h"

namespace tagged_collection_tests {

// A declared interface whose run-time objects are collections of their own types.
struct Source {
    virtual ~Source() = default;
    virtual std::size_t Count() const = 0;
};

// The vector base holds the elements that are stored, and the Source base allows it to be held and
// deleted through the interface pointer.
struct CountList : Source, std::vector<std::int32_t> {
    static constexpr std::string_view TypeName = "Tests.CountList";
    static constexpr std::string_view ModuleName = "Tests";
    std::size_t Count() const override { return size(); }
};

struct CountsByName : Source, std::map<std::string, std::int64_t> {
    static constexpr std::string_view TypeName = "Tests.CountsByName";
    std::size_t Count() const override { return size(); }
};

// A list type of its own, used directly as a member: an ordinary list.
struct Ids : std::vector<std::string> {};

struct CollectionHolder {
    std::unique_ptr<Source> First;
    std::vector<std::unique_ptr<Source>> Rest;
    // Declared as the collection type itself, so there is no other run-time type to record and it
    // is written as a bare array.
    Ids Names;
    std::map<std::string, std::int32_t> Plain;
    template <class V>
    void Visit(V& v) {
        v("First", First);
        v("Rest", Rest);
        v("Names", Names);
        v("Plain", Plain);
    }
};

}  // namespace tagged_collection_tests

using namespace tagged_collection_tests;

class TaggedCollectionTests : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterSubtype<Source, CountList>();
        engine::RegisterSubtype<Source, CountsByName>();
    }

    static CollectionHolder Sample() {
        CollectionHolder holder;
        auto list = std::make_unique<CountList>();
        list->assign({3, 1, 2});
        holder.First = std::move(list);
        auto map = std::make_unique<CountsByName>();
        (*map)["a"] = 9000000000;
        holder.Rest.push_back(std::move(map));
        // An empty pointer between tagged objects is written as null and has to come back as null
        // in the same place.
        holder.Rest.push_back(nullptr);
        holder.Names.assign({"x", "y"});
        holder.Plain["k"] = 1;
        return holder;
    }
};

TEST_F(TaggedCollectionTests, ACollectionHeldThroughAnotherDeclaredTypeIsTaggedWithItsValues) {
    // A JSON array has no room for a key, so the tagged list becomes an object around its values.
    // A map is an object already and needs no such wrapper.
    EXPECT_EQ(engine::ToJson(Sample()), R"({"First":{"$type":"Tests.CountList, Tests","$values":[3,1,2]},)"
                                        R"("Rest":[{"$type":"Tests.CountsByName","a":9000000000},null],)"
                                        R"("Names":["x","y"],"Plain":{"k":1}})");
}

TEST_F(TaggedCollectionTests, TaggedCollectionsComeBackAsTheirTypes) {
    CollectionHolder copy = engine::FromJson<CollectionHolder>(engine::ToJson(Sample()));
    auto* list = dynamic_cast<CountList*>(copy.First.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (std::vector<std::int32_t>{3, 1, 2}));
    ASSERT_EQ(copy.Rest.size(), 2u);
    auto* map = dynamic_cast<CountsByName*>(copy.Rest[0].get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->size(), 1u);
    // The value is beyond the 32-bit range, so it survives only if both directions keep 64 bits.
    EXPECT_EQ(map->at("a"), 9000000000);
    EXPECT_EQ(copy.Rest[1], nullptr);
    // The outer braces build the Ids aggregate and the inner ones its vector base.
    EXPECT_EQ(copy.Names, (Ids{{"x", "y"}}));
}

TEST_F(TaggedCollectionTests, AMapOrListReadWithoutTagsSkipsTheTag) {
    // Texts written where the member's declared type was an interface of the collection.
    CollectionHolder holder = engine::FromJson<CollectionHolder>(
        R"({"Names":{"$type":"Some.List","$values":["a"]},"Plain":{"$type":"Some.Map","k":4}})",
        {.honourTypeTags = false});
    // "Some.List" is not registered anywhere here, yet the list still has to be taken out of
    // "$values".
    EXPECT_EQ(holder.Names, (Ids{{"a"}}));
    // The tag must not turn up as an entry; its text would not fit the integer values either.
    EXPECT_EQ(holder.Plain, (std::map<std::string, std::int32_t>{{"k", 4}}));
}

TEST_F(TaggedCollectionTests, AnUnknownCollectionTagIsRefused) {
    // The empty "$values" is well formed, so the unknown name alone causes the refusal.
    EXPECT_THROW(engine::FromJson<CollectionHolder>(R"({"First":{"$type":"Tests.Other","$values":[]}})"),
                 engine::JsonMappingException);
}

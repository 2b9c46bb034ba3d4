/*
 * Exercises a user-defined stored form, the hook that runs after reading, and the context that
 * supplies services to both. AssetRef is stored as a name: Save and Load translate between name
 * and id through the Catalogue that the caller has put into the context. Derived recomputes its
 * unsaved fields once its stored ones are filled. The context keeps plain pointers to the objects
 * of the tests, so each catalogue is set before the call that needs it.
 */
#include <gtest/gtest.h>

#include "engine/serialization/Json.h"

namespace serialized_as_tests {

// Stands in for an asset catalogue that references resolve against.
struct Catalogue {
    std::map<std::string, int> ids;
    // Counts the calls of Save, so that a test can tell how often the form was asked for.
    int saves = 0;
};

// A reference stored as the asset's name and resolved through the catalogue in the context.
struct AssetRef {
    int id = -1;
    bool operator==(const AssetRef&) const = default;
};

struct Derived {
    std::vector<int> Parts;
    int Sum = 0;  // rebuilt after reading, never stored
    std::string Seen;
    template <class V>
    void Visit(V& v) {
        v("Parts", Parts);
    }
    // Runs when Parts is already filled. Sum is cleared first, so the result depends on Parts
    // alone and not on what the object held before.
    void OnDeserialized(const engine::SerializationContext& context) {
        Sum = 0;
        for (int part : Parts) Sum += part;
        // Find gives null when there is no catalogue, so Derived can also be read without a
        // context; Get would throw here.
        if (auto* catalogue = context.Find<Catalogue>()) Seen = std::to_string(catalogue->ids.size());
    }
};

struct Holder {
    AssetRef Icon;
    std::vector<AssetRef> Others;
    std::optional<AssetRef> Maybe;
    Derived Info;
    template <class V>
    void Visit(V& v) {
        v("Icon", Icon);
        v("Others", Others);
        v("Maybe", Maybe);
        v("Info", Info);
    }
};

}  // namespace serialized_as_tests

// AssetRef has no Visit, so its stored form comes from here. The specialization has to be declared
// before the first use that would instantiate the template for AssetRef, hence its place above the
// tests.
template <>
struct engine::SerializedAs<serialized_as_tests::AssetRef> {
    using Form = std::string;
    static std::string Save(const serialized_as_tests::AssetRef& value,
                            const engine::SerializationContext& context) {
        auto& catalogue = context.Get<serialized_as_tests::Catalogue>();
        ++catalogue.saves;
        // The map is keyed by name, so finding an id takes a linear search. If two names shared an
        // id, the first in key order would be written.
        for (const auto& [name, id] : catalogue.ids) {
            if (id == value.id) return name;
        }
        return "";
    }
    static void Load(const std::string& name, serialized_as_tests::AssetRef& value,
                     const engine::SerializationContext& context) {
        auto& catalogue = context.Get<serialized_as_tests::Catalogue>();
        auto it = catalogue.ids.find(name);
        // Thrown before value is touched. Callers of FromJson see it as a JsonMappingException
        // that adds the document name and the path.
        if (it == catalogue.ids.end()) throw engine::FormatException("no asset is named \"" + name + "\"");
        value.id = it->second;
    }
};

using namespace serialized_as_tests;

TEST(SerializedAsTests, UserKindsUseTheirFormAndTheServicesOfTheContext) {
    Catalogue catalogue{{{"Sword", 1}, {"Shield", 2}}};
    engine::SerializationContext context;
    context.Set(&catalogue);
    Holder holder;
    holder.Icon = {2};
    holder.Others = {{1}, {2}};
    holder.Maybe = AssetRef{1};
    std::string text = engine::ToJson(holder, {.context = &context});
    EXPECT_EQ(text, R"({"Icon":"Shield","Others":["Sword","Shield"],"Maybe":"Sword","Info":{"Parts":[]}})");
    // One for Icon, two for Others and one for Maybe: Save runs exactly once for each reference
    // written.
    EXPECT_EQ(catalogue.saves, 4);
    Holder copy = engine::FromJson<Holder>(text, {.context = &context});
    EXPECT_EQ(copy.Icon, holder.Icon);
    EXPECT_EQ(copy.Others, holder.Others);
    EXPECT_EQ(copy.Maybe, holder.Maybe);
}

TEST(SerializedAsTests, AFailingLoadIsReportedWithThePath) {
    Catalogue catalogue{{{"Sword", 1}}};
    engine::SerializationContext context;
    context.Set(&catalogue);
    try {
        // "Sword" resolves at index 0 and "Axe" fails at index 1, which is why the path reads
        // Others[1].
        engine::FromJson<Holder>(R"({"Others":["Sword","Axe"]})",
                                 {.context = &context, .documentName = "Hero.json"});
        ADD_FAILURE();
    } catch (const engine::JsonMappingException& error) {
        EXPECT_STREQ(error.what(), "Hero.json: Others[1]: no asset is named \"Axe\"");
    }
    // Without the service the kind cannot work, and says what is missing.
    try {
        // No options are given, so Get inside Load throws, and the message starts with "JSON text"
        // in place of a document name.
        engine::FromJson<Holder>(R"({"Icon":"Sword"})");
        ADD_FAILURE();
    } catch (const engine::JsonMappingException& error) {
        EXPECT_STREQ(error.what(),
                     "JSON text: Icon: The serialization context holds no serialized_as_tests::Catalogue.");
    }
}

TEST(SerializedAsTests, HooksRunAfterReadingWithTheContext) {
    Catalogue catalogue{{{"a", 1}, {"b", 2}, {"c", 3}}};
    engine::SerializationContext context;
    context.Set(&catalogue);
    Holder holder =
        engine::FromJson<Holder>(R"({"Info":{"Parts":[1,2,3,4],"Sum":99}})", {.context = &context});
    // The stored 99 has no effect because Visit does not name Sum; the hook adds 1 + 2 + 3 + 4.
    EXPECT_EQ(holder.Info.Sum, 10);
    // The number of entries in the catalogue, which shows that the hook received the caller's
    // context.
    EXPECT_EQ(holder.Info.Seen, "3");
    // The hook also runs for a top-level value, here without a catalogue.
    Derived plain = engine::FromJson<Derived>(R"({"Parts":[5]})");
    EXPECT_EQ(plain.Sum, 5);
    EXPECT_EQ(plain.Seen, "");
}

TEST(SerializedAsTests, TheContextHoldsOneEntryPerTypeUntilRemoved) {
    engine::SerializationContext context;
    Catalogue first;
    Catalogue second;
    const int constant = 4;
    EXPECT_EQ(context.Find<Catalogue>(), nullptr);
    context.Set(&first);
    // The pointee is const int, so this entry has a key of its own and leaves the Catalogue entry
    // alone.
    context.Set(&constant);
    // Replaces the first pointer, as both have the same type.
    context.Set(&second);
    EXPECT_EQ(context.Find<Catalogue>(), &second);
    EXPECT_EQ(context.Find<const int>(), &constant);
    // A bare nullptr gives nothing to deduce the type from, so it is spelled out; setting null
    // removes the entry.
    context.Set<Catalogue>(nullptr);
    EXPECT_EQ(context.Find<Catalogue>(), nullptr);
    EXPECT_THROW(context.Get<Catalogue>(), engine::InvalidOperationException);
    EXPECT_EQ(engine::SerializationContext::Empty().Find<int>(), nullptr);
}

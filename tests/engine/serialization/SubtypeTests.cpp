/*
 * Checks how objects held through base pointers are written with a type tag and recreated from it.
 * Registration ties a subtype to one base; writing compares the run-time type with the declared
 * one, and reading looks the tag up among the subtypes of the declared base. The fixture registers
 * the families before each test and builds a sample Loadout that several tests write, read back or
 * strip of its tags. The remaining tests pin down the error messages and the rules for registering
 * names.
 */
#include <gtest/gtest.h>

#include "engine/serialization/Json.h"
#include "tests/engine/serialization/SerializationTestTypes.h"

using namespace serialization_tests;

namespace subtype_tests {

// A second family whose base declares no TypeName.
struct Shape {
    virtual ~Shape() = default;
    template <class V>
    void Visit(V&) {}
};

struct Circle : Shape {
    // Legal because names have to be unique within one base, and Circle is registered for Shape.
    static constexpr std::string_view TypeName = "Tests.FreezeEffect";  // the name of a subtype of Effect
    float Radius = 0;
    template <class V>
    void Visit(V& v) {
        v("Radius", Radius);
    }
};

// A different type under the name BurnEffect already holds for the same base, so registering it
// must fail.
struct Imposter : Effect {
    static constexpr std::string_view TypeName = "Tests.BurnEffect";
};

// Declares no TypeName, so a lookup finds "Tests.Effect" inherited from the base; a tag with that
// name would recreate the base and not this type.
struct NamelessEffect : Effect {};

}  // namespace subtype_tests

using namespace subtype_tests;

class SubtypeTests : public ::testing::Test {
protected:
    // Runs before every test, so the same pairs are registered again and again; this works because
    // a repeated identical registration is not an error.
    void SetUp() override {
        RegisterTestSubtypes();
        engine::RegisterSubtype<Shape, Circle>();
    }

    // Covers the cases a pointer can be in: a subtype with a module name, one without, an object
    // of exactly the declared type, a null, and a subtype of an abstract base.
    static Loadout Full() {
        Loadout loadout;
        auto burn = std::make_unique<BurnEffect>();
        burn->Power = 2;
        burn->Ticks = 3;
        loadout.Main = std::move(burn);
        auto freeze = std::make_shared<FreezeEffect>();
        freeze->Seconds = 1.5;
        loadout.Shared = freeze;
        loadout.Extras.push_back(std::make_unique<Effect>());
        loadout.Extras.back()->Power = 7;
        loadout.Extras.push_back(nullptr);
        loadout.Extras.push_back(std::make_unique<FreezeEffect>());
        loadout.When = std::make_unique<AlwaysCondition>();
        return loadout;
    }
};

TEST_F(SubtypeTests, ATagIsWrittenFirstAndOnlyWhereTheRunTimeTypeDiffers) {
    // The first extra has no tag because its run-time type is the declared Effect, and the empty
    // pointer becomes null, which keeps the later elements at their index.
    EXPECT_EQ(engine::ToJson(Full()),
              R"({"Main":{"$type":"Tests.BurnEffect, Tests","Power":2.0,"Ticks":3},)"
              R"("Shared":{"$type":"Tests.FreezeEffect","Power":0.0,"Seconds":1.5},)"
              R"("Extras":[{"Power":7.0},null,{"$type":"Tests.FreezeEffect","Power":0.0,"Seconds":0.0}],)"
              R"("When":{"$type":"Tests.AlwaysCondition"}})");
    // The top-level value is written as what it is declared to be: no tag.
    BurnEffect burn;
    EXPECT_EQ(engine::ToJson(burn), R"({"Power":0.0,"Ticks":0})");
}

TEST_F(SubtypeTests, TaggedObjectsComeBackWithTheirSubtypes) {
    Loadout copy = engine::FromJson<Loadout>(engine::ToJson(Full()));
    // The cast gives null if any other type was created, and the ASSERT then stops the test before
    // the pointer is used.
    auto* burn = dynamic_cast<BurnEffect*>(copy.Main.get());
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->Power, 2);
    EXPECT_EQ(burn->Ticks, 3);
    auto* freeze = dynamic_cast<FreezeEffect*>(copy.Shared.get());
    ASSERT_NE(freeze, nullptr);
    EXPECT_EQ(freeze->Seconds, 1.5);
    ASSERT_EQ(copy.Extras.size(), 3u);
    // A dynamic_cast to Effect would also accept a subtype; typeid of the dereferenced pointer
    // demands exactly Effect.
    EXPECT_EQ(typeid(*copy.Extras[0]), typeid(Effect));
    EXPECT_EQ(copy.Extras[0]->Power, 7);
    EXPECT_EQ(copy.Extras[1], nullptr);
    EXPECT_EQ(typeid(*copy.Extras[2]), typeid(FreezeEffect));
    ASSERT_NE(copy.When, nullptr);
    EXPECT_TRUE(copy.When->Holds());
}

TEST_F(SubtypeTests, TagsMatchByTypeNameWithOrWithoutAModuleName) {
    // The first tag omits the module BurnEffect declares, the second names one FreezeEffect does
    // not have, and the third comes after Power. All three resolve, so neither the module part nor
    // the position of the tag matters.
    Loadout loadout = engine::FromJson<Loadout>(
        R"({"Main":{"$type":"Tests.BurnEffect","Ticks":1},"Shared":{"$type":"Tests.FreezeEffect, Other.Module"},)"
        R"("Extras":[{"Power":1,"$type":"Tests.Effect"}]})");
    EXPECT_EQ(typeid(*loadout.Main), typeid(BurnEffect));
    EXPECT_EQ(typeid(*loadout.Shared), typeid(FreezeEffect));
    // A tag naming the declared type itself creates the declared type.
    EXPECT_EQ(typeid(*loadout.Extras[0]), typeid(Effect));
    EXPECT_EQ(loadout.Extras[0]->Power, 1);
}

TEST_F(SubtypeTests, ATagResolvesOnlyAgainstTheSubtypesOfTheDeclaredBase) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message holds the document name, the path to the value and the reason. The base is
    // shown by its TypeName if it has one, as with Tests.Effect, and otherwise by its C++ name, as
    // with Condition. In the first case the untagged {} at index 0 is fine, because Effect can be
    // created, so the error is at index 1.
    const Case cases[] = {
        // A real type, but registered for another base.
        {R"({"Extras":[{},{"$type":"Tests.AlwaysCondition"}]})",
         "Loadout.json: Extras[1]: the type tag \"Tests.AlwaysCondition\" is not a registered subtype of "
         "Tests.Effect"},
        {R"({"Main":{"$type":"Tests.UnregisteredEffect"}})",
         "Loadout.json: Main: the type tag \"Tests.UnregisteredEffect\" is not a registered subtype of "
         "Tests.Effect"},
        {R"({"When":{"$type":"Tests.BurnEffect, Tests"}})",
         "Loadout.json: When: the type tag \"Tests.BurnEffect, Tests\" is not a registered subtype of "
         "serialization_tests::Condition"},
        {R"({"When":{}})",
         "Loadout.json: When: no \"$type\" tag names the subtype of the abstract type "
         "serialization_tests::Condition"},
        {R"({"Main":{"$type":7}})", "Loadout.json: Main.$type: expected a string, got 7"},
        {R"({"Main":[]})", "Loadout.json: Main: expected an object, got an array"},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so that what a failed read left behind cannot affect the
        // next one.
        Loadout loadout;
        try {
            engine::ReadJson(c.json, loadout, {.documentName = "Loadout.json"});
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const engine::JsonMappingException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(SubtypeTests, ReadingWithoutTagsCreatesTheDeclaredTypes) {
    Loadout full = Full();
    // Condition is abstract and could not be created once tags are ignored; a null can be read
    // back either way.
    full.When.reset();
    std::string text = engine::ToJson(full);
    // The text still holds the tags as well as Ticks and Seconds, which Effect does not know; they
    // are passed over without an error.
    Loadout plain = engine::FromJson<Loadout>(text, {.honourTypeTags = false});
    EXPECT_EQ(typeid(*plain.Main), typeid(Effect));
    EXPECT_EQ(plain.Main->Power, 2);
    EXPECT_EQ(typeid(*plain.Shared), typeid(Effect));
    EXPECT_EQ(typeid(*plain.Extras[2]), typeid(Effect));
    // Even an unknown tag is only skipped then; an abstract declared type cannot be created.
    EXPECT_NO_THROW(engine::FromJson<Loadout>(R"({"Main":{"$type":"No.Such"}})", {.honourTypeTags = false}));
    // The tag is a registered one, yet it is not consulted, so there is nothing to create for the
    // abstract base.
    EXPECT_THROW(
        engine::FromJson<Loadout>(R"({"When":{"$type":"Tests.AlwaysCondition"}})", {.honourTypeTags = false}),
        engine::JsonMappingException);
}

TEST_F(SubtypeTests, WritingWithoutTagsLeavesThemOut) {
    Loadout loadout;
    loadout.Main = std::make_unique<BurnEffect>();
    // Such text cannot bring the BurnEffect back: reading it would create a plain Effect.
    EXPECT_EQ(engine::ToJson(loadout, {.writeTypeTags = false}),
              R"({"Main":{"Power":0.0,"Ticks":0},"Shared":null,"Extras":[],"When":null})");
}

TEST_F(SubtypeTests, AnUnregisteredRunTimeTypeCannotBeWritten) {
    Loadout loadout;
    loadout.Extras.push_back(std::make_unique<Effect>());
    // Writing it as a plain Effect would lose its type silently, so an error is expected instead.
    // The element before it is valid, hence the path Extras[1].
    loadout.Extras.push_back(std::make_unique<UnregisteredEffect>());
    try {
        engine::ToJson(loadout);
        ADD_FAILURE();
    } catch (const engine::JsonWriteException& error) {
        EXPECT_STREQ(error.what(),
                     "Extras[1]: the run-time type serialization_tests::UnregisteredEffect is not a "
                     "registered subtype of "
                     "Tests.Effect");
    }
}

TEST_F(SubtypeTests, RegistrationIsPerBaseAndRefusesTakenOrInheritedNames) {
    // Circle uses the name of a subtype of Effect: fine, it is another family.
    std::unique_ptr<Shape> shape;
    // The declared base is Shape, so the tag finds Circle and not the FreezeEffect registered
    // under the same name for Effect.
    engine::ReadJson(R"({"$type":"Tests.FreezeEffect","Radius":2})", shape);
    ASSERT_NE(dynamic_cast<Circle*>(shape.get()), nullptr);
    EXPECT_EQ(static_cast<Circle&>(*shape).Radius, 2);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_NO_THROW((engine::RegisterSubtype<Effect, BurnEffect>()));
    EXPECT_THROW((engine::RegisterSubtype<Effect, Imposter>()), engine::InvalidOperationException);
    EXPECT_THROW((engine::RegisterSubtype<Effect, NamelessEffect>()), engine::InvalidOperationException);
    // The refused registration must not have replaced the entry: the name still leads to
    // BurnEffect.
    EXPECT_EQ(engine::SubtypeRegistry<Effect>::FindByTag("Tests.BurnEffect")->type, typeid(BurnEffect));
}

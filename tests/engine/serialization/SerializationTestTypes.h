/*
 * Declares data types whose templated Visit hands their stored fields to a visitor, each under a
 * name, so that one function serves both writing and reading. The plain records compare member by
 * member, which lets a round trip be checked with a single equality. The Effect and Condition
 * families are held through base pointers in Loadout, and their subtypes carry a TypeName that
 * becomes the type tag in the text. RegisterTestSubtypes has to run before tagged objects of these
 * families are written or read.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Subtypes.h"

// Records shared by the serialization tests.
namespace serialization_tests {

// Legendary is the fourth name but has the value 5, so position and value differ, and 3 and 4
// belong to no enumerator.
enum class Rarity { Common = 0, Rare = 1, Epic = 2, Legendary = 5 };
ENGINE_ENUM_NAMES(Rarity, Common, Rare, Epic, Legendary)

enum class Slot : std::uint8_t { Head, Body, Weapon };

struct Stat {
    std::string Id;
    std::int32_t Count = 0;
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Count", Count);
    }
    // A new field joins this comparison by itself but has to be added to Visit by hand; if it is
    // forgotten there, a non-default value is lost in a round trip and the comparison shows it.
    bool operator==(const Stat&) const = default;
};

struct Numbers {
    bool Flag = false;
    std::int8_t I8 = 0;
    std::uint8_t U8 = 0;
    std::int16_t I16 = 0;
    std::uint16_t U16 = 0;
    std::int32_t I32 = 0;
    std::uint32_t U32 = 0;
    std::int64_t I64 = 0;
    std::uint64_t U64 = 0;
    float F = 0;
    double D = 0;
    template <class V>
    void Visit(V& v) {
        v("Flag", Flag);
        v("I8", I8);
        v("U8", U8);
        v("I16", I16);
        v("U16", U16);
        v("I32", I32);
        v("U32", U32);
        v("I64", I64);
        v("U64", U64);
        v("F", F);
        v("D", D);
    }
    // A NaN in F or D makes an object unequal even to itself.
    bool operator==(const Numbers&) const = default;
};

struct Containers {
    std::vector<Stat> Stats;
    std::array<std::int32_t, 3> Triple{};
    std::set<std::string> Tags;
    std::vector<bool> Bits;
    std::optional<std::int32_t> Limit;
    std::optional<Stat> Bonus;
    // The three maps differ in their kind of key: an enum with names, a string and an integer.
    std::map<Rarity, double> ByRarity;
    std::unordered_map<std::string, std::int64_t> ByName;
    std::map<std::int32_t, std::vector<std::string>> ByLevel;
    template <class V>
    void Visit(V& v) {
        v("Stats", Stats);
        v("Triple", Triple);
        v("Tags", Tags);
        v("Bits", Bits);
        v("Limit", Limit);
        v("Bonus", Bonus);
        v("ByRarity", ByRarity);
        v("ByName", ByName);
        v("ByLevel", ByLevel);
    }
    bool operator==(const Containers&) const = default;
};

struct Placement {
    glm::vec3 Position{0};
    glm::vec2 Size{0};
    glm::ivec2 Cell{0};
    // The four-value constructor of glm takes w first, so this is the identity rotation.
    glm::quat Rotation{1, 0, 0, 0};
    Rarity Kind = Rarity::Common;
    Slot Where = Slot::Head;
    template <class V>
    void Visit(V& v) {
        v("Position", Position);
        v("Size", Size);
        v("Cell", Cell);
        v("Rotation", Rotation);
        v("Kind", Kind);
        v("Where", Where);
    }
    bool operator==(const Placement&) const = default;
};

// A polymorphic family: a concrete base with two registered subtypes, and one left unregistered.
struct Effect {
    static constexpr std::string_view TypeName = "Tests.Effect";
    // Lets a subtype be deleted through an Effect pointer, and makes the family polymorphic, which
    // typeid and dynamic_cast need to see the run-time type.
    virtual ~Effect() = default;
    float Power = 0;
    template <class V>
    void Visit(V& v) {
        v("Power", Power);
    }
};

struct BurnEffect : Effect {
    static constexpr std::string_view TypeName = "Tests.BurnEffect";
    // Written after the type name and a comma, giving "Tests.BurnEffect, Tests"; FreezeEffect has
    // no module name and its tag is the type name alone.
    static constexpr std::string_view ModuleName = "Tests";
    std::int32_t Ticks = 0;
    template <class V>
    void Visit(V& v) {
        // Visit is a template and cannot be virtual, and this one hides the one in the base.
        // Without the explicit call Power would be dropped; calling it first puts Power before
        // Ticks.
        Effect::Visit(v);
        v("Ticks", Ticks);
    }
};

struct FreezeEffect : Effect {
    static constexpr std::string_view TypeName = "Tests.FreezeEffect";
    double Seconds = 0;
    template <class V>
    void Visit(V& v) {
        Effect::Visit(v);
        v("Seconds", Seconds);
    }
};

struct UnregisteredEffect : Effect {
    // Without a TypeName of its own, a lookup would find the one inherited from Effect.
    static constexpr std::string_view TypeName = "Tests.UnregisteredEffect";
};

// An abstract family: only tagged objects can be read.
struct Condition {
    virtual ~Condition() = default;
    virtual bool Holds() const = 0;
};

struct AlwaysCondition : Condition {
    static constexpr std::string_view TypeName = "Tests.AlwaysCondition";
    bool Holds() const override { return true; }
    template <class V>
    void Visit(V&) {}
};

struct Loadout {
    std::unique_ptr<Effect> Main;
    std::shared_ptr<Effect> Shared;
    std::vector<std::unique_ptr<Effect>> Extras;
    std::unique_ptr<Condition> When;
    template <class V>
    void Visit(V& v) {
        v("Main", Main);
        v("Shared", Shared);
        v("Extras", Extras);
        v("When", When);
    }
};

// May run repeatedly in one process, because registering the same pair again is accepted.
inline void RegisterTestSubtypes() {
    engine::RegisterSubtype<Effect, BurnEffect>();
    engine::RegisterSubtype<Effect, FreezeEffect>();
    engine::RegisterSubtype<Condition, AlwaysCondition>();
}

}  // namespace serialization_tests

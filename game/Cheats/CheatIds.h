/*
 * Lists the parts, pets, collectable sets and pet skins that can be picked in the console, each as
 * an enum paired with a table of its names. The number of a member only serves as its position;
 * the name is what carries meaning, because CheatService takes ids as text and looks parts and
 * pets up by them. Renaming a member therefore changes which definition it refers to. The name
 * table is a separate list, so a member added, renamed or removed in an enum needs the same edit
 * in its ENGINE_ENUM_NAMES line.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The part groups, pets, collectable sets and pet skins the console offers; a member's name is the
// definition id of that thing.
enum class PartId : std::int32_t {
    // Values are implicit and count from 0, so inserting a member shifts those after it:
    // Turret_Group is 20 now and would become 21 with a new entry above it.
    BallLauncher_Group,
    BasicGamepad_Group,
    Bat_Group,
    CircularSaw_Group,
    CircularSawDouble_Group,
    ClassicChair_Group,
    Coke_Group,
    DDChair_Group,
    DiscoBall_Group,
    ElectroHamster_Group,
    FireworksGun_Group,
    Flamethrower_Group,
    HealthKit_Group,
    HeavyChair_Group,
    Impulse_Group,
    Laser_Group,
    LawnMower_Group,
    Minigun_Group,
    NailGun_Group,
    Trimmer_Group,
    Turret_Group,
    Umbrella_Group,
};
ENGINE_ENUM_NAMES(PartId, BallLauncher_Group, BasicGamepad_Group, Bat_Group, CircularSaw_Group,
                  CircularSawDouble_Group, ClassicChair_Group, Coke_Group, DDChair_Group, DiscoBall_Group,
                  ElectroHamster_Group, FireworksGun_Group, Flamethrower_Group, HealthKit_Group,
                  HeavyChair_Group, Impulse_Group, Laser_Group, LawnMower_Group, Minigun_Group, NailGun_Group,
                  Trimmer_Group, Turret_Group, Umbrella_Group)

enum class PetId : std::int32_t {
    // Not in alphabetical order: CatPetConfig is 1 and CapybaraPetConfig 2.
    BearPetConfig,
    CatPetConfig,
    CapybaraPetConfig,
    DogePetConfig,
    MonkeyPetConfig,
    OctopusPetConfig,
    PepinoPetConfig,
};
ENGINE_ENUM_NAMES(PetId, BearPetConfig, CatPetConfig, CapybaraPetConfig, DogePetConfig, MonkeyPetConfig,
                  OctopusPetConfig, PepinoPetConfig)

enum class CollectableId : std::int32_t {
    CollectableSet_Halloween,
    CollectableSet_Christmas,
    CollectableSet_ChineseNewYear,
    CollectableSet_Hanami,
    CollectableSet_Pirates,
    CollectableSet_Rave,
};
ENGINE_ENUM_NAMES(CollectableId, CollectableSet_Halloween, CollectableSet_Christmas,
                  CollectableSet_ChineseNewYear, CollectableSet_Hanami, CollectableSet_Pirates,
                  CollectableSet_Rave)

enum class PetSkinId : std::int32_t {
    // Takes the value 0, so a value-initialised PetSkinId is None and the skins start at 1; in the
    // other enums here 0 is already a real entry.
    None,
    BearMikeSkin_Circus,
    BearMikeSkin_Fisher,
    BearMikeSkin_London,
    BearMikeSkin_Postap,
    BearMikeSkin_Santa,
    CapybaraDracobaraSkin_Axolotl,
    CapybaraDracobaraSkin_Black,
    CapybaraDracobaraSkin_Blue,
    CapybaraDracobaraSkin_Dragon,
    CapybaraDracobaraSkin_Postap,
    CatVampurrSkin_Devil,
    CatVampurrSkin_Postap,
    CatVampurrSkin_Santa,
    CatVampurrSkin_Science,
    CatVampurrSkin_Witch,
    DogWasabiSkin_Frog,
    DogWasabiSkin_Guardian,
    DogWasabiSkin_Kabuki,
    DogWasabiSkin_Posatp,
    DogWasabiSkin_Rudolf,
    MonkeyBillySkin_King,
    MonkeyBillySkin_Office,
    MonkeyBillySkin_Postap,
    MonkeyBillySkin_Rudolf,
    MonkeyBillySkin_Sarutobi,
};
ENGINE_ENUM_NAMES(PetSkinId, None, BearMikeSkin_Circus, BearMikeSkin_Fisher, BearMikeSkin_London,
                  BearMikeSkin_Postap, BearMikeSkin_Santa, CapybaraDracobaraSkin_Axolotl,
                  CapybaraDracobaraSkin_Black, CapybaraDracobaraSkin_Blue, CapybaraDracobaraSkin_Dragon,
                  CapybaraDracobaraSkin_Postap, CatVampurrSkin_Devil, CatVampurrSkin_Postap,
                  CatVampurrSkin_Santa, CatVampurrSkin_Science, CatVampurrSkin_Witch, DogWasabiSkin_Frog,
                  DogWasabiSkin_Guardian, DogWasabiSkin_Kabuki, DogWasabiSkin_Posatp, DogWasabiSkin_Rudolf,
                  MonkeyBillySkin_King, MonkeyBillySkin_Office, MonkeyBillySkin_Postap,
                  MonkeyBillySkin_Rudolf, MonkeyBillySkin_Sarutobi)

}  // namespace game

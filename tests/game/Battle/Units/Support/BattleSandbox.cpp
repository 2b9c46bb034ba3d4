/*
 * Plays one scripted battle on the shipped booster definitions and records it as lines of text.
 * Loading comes first: the booster files, the skills they name and any extra files are turned into
 * definitions by their type tags, and are linked once all are in. Run then spawns the units,
 * subscribes to the events worth logging and goes through its steps in a fixed order, where later
 * steps build on the health, effects and elapsed time that earlier ones left. Event handlers and
 * steps write to the same log, so its order is the order in which things happened.
 */
#include "tests/game/Battle/Units/Support/BattleSandbox.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/Exceptions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/support/TempFolder.h"

namespace units_test {

namespace {

// Binary mode keeps the line endings as stored. A file that cannot be opened gives an empty
// string, which LoadShippedBoosters then reports as a missing type tag.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Two decimals are enough to tell the values of the script apart and keep the log stable.
std::string Number(float value) {
    std::ostringstream text;
    // Fixed notation keeps trailing zeros, so 7.5 is written as 7.50 and never in exponent form.
    text.setf(std::ios::fixed);
    text.precision(2);
    text << value;
    return text.str();
}

// Goes from faction to layer number through AttackLayers, then from number to name through the
// physics world, so a logged name depends on both agreeing.
std::string LayerName(UnitsTestContext& context, game::Faction faction) {
    const int layer = context.Root().Resolve<game::AttackLayers>().GetLayerForFaction(faction);
    return context.World().Engine().Physics().Layers().Name(layer);
}

// The "$type" tag of a data asset's text; empty when it has none.
std::string TypeTag(const std::string& text) {
    // Only the first occurrence in the text counts. For {"$type": "Foo"} the searches find the
    // key, the colon after it and the two quotes around Foo, and the result is Foo.
    const std::size_t key = text.find("\"$type\"");
    if (key == std::string::npos) return {};
    const std::size_t colon = text.find(':', key);
    const std::size_t open = colon == std::string::npos ? colon : text.find('"', colon);
    // The guard matters here: npos + 1 wraps to 0, and the search would start over at the
    // beginning and find an unrelated quote. A failed step passes npos on instead, so the single
    // check below covers a missing colon, opening quote or closing quote.
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos) return {};
    return text.substr(open + 1, close - open - 1);
}

}  // namespace

// A name that occurs twice is returned twice; LoadShippedBoosters drops the repeats by collecting
// paths in a set.
std::vector<std::string> SkillIdsNamedIn(std::string_view text) {
    std::vector<std::string> ids;
    // The opening quote is part of the prefix, so a longer word that merely contains Skill_ does
    // not match.
    constexpr std::string_view prefix = "\"Skill_";
    for (std::size_t at = text.find(prefix); at != std::string_view::npos; at = text.find(prefix, at + 1)) {
        // The match position is that of the quote. With "Skill_Heal" found at 10, the name starts
        // at 11, the scan stops on the closing quote at 21, and the 10 characters between are
        // taken.
        std::size_t end = at + 1;
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char can hold for bytes outside ASCII.
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        // A name that runs into anything but a closing quote, such as a space or the end of the
        // text, is dropped whole and not cut short.
        if (end < text.size() && text[end] == '"') ids.emplace_back(text.substr(at + 1, end - at - 1));
    }
    return ids;
}

// Stops with a FormatException at the first file whose type tag is missing or unknown; definitions
// added before that stay in the context, unlinked.
void LoadShippedBoosters(UnitsTestContext& context, const std::vector<std::string>& extraFiles) {
    const std::filesystem::path content = testing_support::SourceRoot() / "content";
    std::vector<std::filesystem::path> files;
    // Takes each direct entry of the folder whatever its extension, so everything in it has to be
    // a definition.
    for (const auto& entry : std::filesystem::directory_iterator(content / "Configs/Boosters"))
        files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the load order the same from run
    // to run.
    std::sort(files.begin(), files.end());
    // With the skills the boosters name (only those: the others name weapons not loaded here).
    std::set<std::filesystem::path> skills;
    // A single pass over the boosters: skills that are named only by other skills are not
    // followed. The set keeps one path for a skill that several boosters share.
    for (const std::filesystem::path& file : files) {
        const std::string text = ReadText(file);
        for (const std::string& id : SkillIdsNamedIn(text))
            skills.insert(content / "Configs/Skills" / (id + ".json"));
    }
    files.insert(files.end(), skills.begin(), skills.end());
    for (const std::string& extra : extraFiles) files.push_back(content / extra);
    for (const std::filesystem::path& file : files) {
        const std::string text = ReadText(file);
        const std::string tag = TypeTag(text);
        if (tag.empty()) throw engine::FormatException(file.filename().string() + ": no \"$type\"");
        // Casting a null pointer gives null again, so a tag without an entry and a tag of a type
        // that is not a definition end in the same error.
        const auto* type =
            dynamic_cast<const game::DefinitionType*>(game::TypeRegistry::FindEither(tag, tag));
        if (!type) throw engine::FormatException(file.filename().string() + ": unknown type " + tag);
        // The file name without its extension is the id, so Booster_Stun.json becomes
        // Booster_Stun. The skill paths above are built on the same rule in reverse.
        const std::string id = file.stem().string();
        context.Definitions().Add(id, type->ReadDataAsset(text, id, file.filename().string()));
    }
    // Linking waits until every file is in, because a definition may refer to one that is read
    // after it.
    game::IDefinitionWithReferences::LinkAll(context.Definitions());
}

// Members are initialised in the order of their declaration, so the settings text, declared ahead
// of the context, is complete when the context receives it.
BattleSandbox::BattleSandbox()
    : _physicsSettings(ReadText(testing_support::SourceRoot() / "content/Settings/Physics.json")),
      _context({}, _physicsSettings) {
    LoadShippedBoosters(_context);
}

const game::BoosterEffectData& BattleSandbox::Booster(std::string_view id) {
    return _context.Definitions().Get<game::BoosterEffectData>(id);
}

// Nothing here clears the log, so a second call on the same sandbox would add to the lines of the
// first; comparing two runs takes two sandboxes.
std::vector<std::string> BattleSandbox::Run() {
    using game::EquipType;
    using game::ParamType;
    UnitsTestContext& context = _context;
    context.Equip(EquipType::Gadget1, game::PartType::Gadget, {{ParamType::HealthChangeCount, 4}});
    context.Equip(EquipType::MainWeapon, game::PartType::Weapon, {{ParamType::Damage, 10}}, "Pistol");
    auto& pistol = context.Definitions().Add<game::RangeWeaponCharacteristic>("PistolWeapon");
    pistol.damage = 10;
    game::PlayerCore& player = context.SpawnPlayer(200);
    // These characteristics serve the grunt, the stray and, near the end, the brute.
    game::EnemyCharacteristics regular;
    regular.maxHealth = 120;
    regular.armor = 5;
    regular.moveSpeed = 2;
    game::Enemy& grunt = context.SpawnEnemy("Grunt", regular);
    game::EnemyCharacteristics swarm;
    swarm.maxHealth = 40;
    swarm.moveSpeed = 3;
    swarm.damageForExplosion = 30;
    game::Enemy& swarmer = context.SpawnEnemy("Swarmer", swarm, game::Faction::Enemy, game::EnemyTag::Swarm);
    game::Enemy& stray = context.SpawnEnemy("Stray", regular, game::Faction::Neutral1);
    for (game::Unit* unit : std::vector<game::Unit*>{&player, &grunt, &swarmer, &stray})
        Note(std::string(unit->GetObject().Name()) + " on layer " + LayerName(context, unit->Faction()));

    auto added =
        context.Subscriber<game::EffectAddedEvent>().Subscribe([this](const game::EffectAddedEvent& e) {
            Note("player: added " + e.BoosterEffect->Data().Id() + " x" + Number(e.StackCount) +
                 (e.Reactivated ? " again" : ""));
        });
    auto removed =
        context.Subscriber<game::EffectRemovedEvent>().Subscribe([this](const game::EffectRemovedEvent& e) {
            Note("player: removed " + e.BoosterEffect->Data().Id());
        });
    // The grunt's effects are heard through its own holder, while the player's arrive through the
    // context's subscriber.
    auto enemyAdded =
        grunt.BoosterEffectsHolder()->EffectAddedSub().Subscribe([this](const game::EffectAddedEvent& e) {
            Note("grunt: added " + e.BoosterEffect->Data().Id() + " x" + Number(e.StackCount));
        });
    int dealt = 0;
    // Logs the applied damage and not the amount the script asked for, so reductions on the
    // target's side show up in the line.
    player.OnDealDamage.Add([this, &dealt](const game::DamageParams& p) {
        ++dealt;
        Note("player dealt " + Number(p.AppliedDamage));
    });

    // Effects stack up to their cap, restart when added again and expire.
    game::UnitParameters& parameters = player.Parameters();
    Note("player move speed " + Number(parameters.MoveSpeed()));
    for (int i = 0; i < 4; ++i) player.AddEffect(&Booster("Booster_MoveSpeedAbs"), 1, EquipType::None);
    Note("player move speed " + Number(parameters.MoveSpeed()));
    Note("player damage " + Number(parameters.GetDamage(&pistol, EquipType::MainWeapon)));
    player.AddEffect(&Booster("Booster_DamagePctTimed"), 1, EquipType::None);
    Note("player damage " + Number(parameters.GetDamage(&pistol, EquipType::MainWeapon)));
    // The effect goes in at 0 s and again at 1.5 s. The check at 3 s is therefore 1.5 s after the
    // second add and the one at 4 s is 2.5 s after it; "held" and then "gone" shows that the
    // second add restarted the time.
    context.World().Seconds(1.5);
    player.AddEffect(&Booster("Booster_DamagePctTimed"), 1, EquipType::None);
    context.World().Seconds(1.5);
    // Two entries mean the move speed effect, whose stacks share one entry, and the timed one.
    Note("after 3 s the timed effect is " +
         std::string(player.PlayerBoosterEffectsHolder().Effects().size() == 2 ? "held" : "gone"));
    context.World().Seconds(1);
    Note("player damage " + Number(parameters.GetDamage(&pistol, EquipType::MainWeapon)));
    Note("after 4 s " + std::to_string(player.PlayerBoosterEffectsHolder().Effects().size()) +
         " effect held");

    // The enemies' progression raises the grunt's health; its value keeps its share.
    grunt.Health()->SetValue(60);
    grunt.AddEffect(&Booster("Booster_Enemy_Hp"), 2, EquipType::None);
    // The maximum first: reading it brings the value to its share.
    const float gruntMax = grunt.Health()->MaxValue();
    Note("grunt health " + Number(grunt.Health()->Value()) + "/" + Number(gruntMax));
    grunt.AddEffect(&Booster("Booster_Enemy_Haste"), 1, EquipType::None);
    Note("grunt speed " + Number(grunt.Parameters().MoveSpeed()));
    // A damage bonus against one enemy tag counts only when damage against that tag is asked for.
    player.AddEffect(&Booster("Booster_DamageVsSwarm"), 1, EquipType::None);
    for (const char* tag : {"Swarm", "Tank", ""}) {
        // Fetched anew for each tag because ProcessDamageByTag changes the variable in place;
        // reusing it would carry one tag's bonus into the next line.
        float damage = parameters.GetDamage(&pistol, EquipType::MainWeapon);
        parameters.ProcessDamageByTag(tag, damage, EquipType::MainWeapon);
        Note("player damage against '" + std::string(tag) + "' " + Number(damage));
    }

    // Hits go through armour, received-damage modifiers and shields, and reach the attacker.
    auto hit = [&player](game::Unit& target, float damage) {
        return target.GetDamage(damage, 0, false, game::DamageType::Weapon, "Gun", "Player", nullptr,
                                engine::Ref<game::Unit>(&player), EquipType::MainWeapon);
    };
    // The same 25 is dealt three times, so the differences between the logged results come from
    // what was added in between.
    hit(grunt, 25);
    Note("grunt after armour " + Number(grunt.Health()->Value()));
    grunt.AddEffect(&Booster("Booster_ReceivedDamageInverse"), 1, EquipType::None);
    hit(grunt, 25);
    Note("grunt after the reduction " + Number(grunt.Health()->Value()));
    // The amount is a share of the maximum health: shields worth a quarter of the grunt's raised
    // maximum.
    grunt.Health()->AddShields(0.25f);
    hit(grunt, 25);
    Note("grunt shields " + Number(grunt.Health()->ShieldsValue()) + ", health " +
         Number(grunt.Health()->Value()));
    swarmer.Health()->OnDied.Add([this] { Note("swarmer died"); });
    // 45 is more than the swarmer's 40 health, so one hit is enough. The death handler has to be
    // in place before it.
    hit(swarmer, 45);
    Note("swarmer alive " + std::string(swarmer.IsAlive() ? "yes" : "no") + ", hits heard " +
         std::to_string(dealt));

    // The player is hurt, regenerates every second, heals and revives.
    context.World().Seconds(0.5);
    player.GetDamage(80, 0, false, game::DamageType::Weapon, "Claw", "Enemy", nullptr,
                     engine::Ref<game::Unit>(&grunt), EquipType::None);
    Note("player health " + Number(player.Health()->Value()));
    // Covers two ticks of one second each, with 0.05 s to spare.
    context.World().Seconds(2.05);
    Note("player regenerated to " + Number(player.Health()->Value()));
    // 500 is more than the 200 the player was spawned with, so the logged value shows where
    // healing stops.
    player.Health()->SetHeal(500, false);
    Note("player healed to " + Number(player.Health()->Value()));
    player.Health()->SetDead();
    Note("player alive " + std::string(player.IsAlive() ? "yes" : "no"));
    player.Health()->Revive(0.5f);
    Note("player revived to " + Number(player.Health()->Value()));

    // The player's hits set their target burning; the target's thorns answer the player.
    game::Enemy& brute = context.SpawnEnemy("Brute", regular);
    auto holds = [](game::Enemy& unit, std::string_view id) {
        for (const auto& effect : unit.BoosterEffectsHolder()->Effects()) {
            if (effect->Data().Id() == id) return true;
        }
        return false;
    };
    player.AddEffect(&Booster("Booster_BurnOnHit"), 1, EquipType::None);
    hit(brute, 25);
    Note("brute burning " + std::string(holds(brute, "Booster_BurnDot") ? "yes" : "no") + ", health " +
         Number(brute.Health()->Value()));
    context.World().Seconds(1.1);
    Note("brute after burning " + Number(brute.Health()->Value()));
    brute.AddEffect(&Booster("Booster_Thorns"), 2, EquipType::None);
    // Read right before the hit with no time advanced in between, so regeneration cannot enter the
    // difference.
    const float beforeThorns = player.Health()->Value();
    hit(brute, 25);
    Note("thorns returned " + Number(beforeThorns - player.Health()->Value()));
    return _log;
}

}  // namespace units_test

/*
 * Turns a finished run into one log line of JSON. Initialize subscribes to the run-ended message,
 * and each message formats the shared run data as it stands at that moment, along with the
 * experience controller's total. Format joins the text by hand from three helpers: Number for
 * floats, Quoted for strings and Object for tables.
 */
#include "game/Battle/RunRecord/RunRecordLog.h"

#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Utils/Formatting/NumberFormatInfo.h"
#include "game/Utils/Formatting/NumberFormatter.h"

namespace game {
namespace {

// The invariant format keeps the decimal point a point on every machine; a locale's comma would
// split the number in the JSON.
std::string Number(float value) {
    return NumberFormatter::Format(value, "R", NumberFormatInfo::Invariant());
}

// Ids and enum names hold no characters that JSON escapes, but the record must stay valid whatever.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Control characters are dropped, not escaped. The cast matters where char is signed:
        // bytes of non-ASCII UTF-8 text would compare as negative and be dropped too.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

// Entries follow the table's own iteration order and an empty table gives {}. The key callback
// turns each key into text, which is quoted here, so callbacks return plain strings.
template <class Table, class Key>
std::string Object(const Table& table, Key&& key) {
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : table) {
        out += first ? "" : ",";
        first = false;
        out += Quoted(key(k)) + ":" + Number(static_cast<float>(v));
    }
    return out + "}";
}

}  // namespace

void RunRecordLog::Initialize() {
    _subscription = _runEnded.Subscribe([this](const RunEndedEvent& e) {
        engine::Log::Info(std::string(Prefix) + Format(_battleRunData, _experience.TotalExp(), e.Type));
    });
}

std::string RunRecordLog::Format(const BattleRunData& data, float experienceGained, RunEndType endType) {
    std::string out = "{\"End\":" + Quoted(engine::EnumName(endType));
    out += ",\"StartWave\":" + std::to_string(data.StartWaveNumber);
    out += ",\"PassedWaves\":" + std::to_string(data.PassedWavesCount);
    out += ",\"Kills\":" + std::to_string(data.numbersKilledEnemy);
    out += ",\"Revives\":" + std::to_string(data.revivesUsedInRun);
    out += ",\"Stars\":" + std::to_string(data.starsCount);
    out += ",\"AdsWatched\":" + std::to_string(data.AdsWatched);
    out += ",\"TotalTicks\":" + std::to_string(data.totalTime.Ticks());
    out += ",\"PlayTime\":" + Number(data.PlayTime);
    out += ",\"DamageDealt\":" + Number(data.DamageDealt.Value());
    out += ",\"Experience\":" + Number(experienceGained);
    // A null resource key is written as an empty name instead of being dereferenced.
    out += ",\"CollectedResources\":" +
           Object(data.BattleResourceData.CollectedResources,
                  [](const GameResourceBase* res) { return res ? res->Id() : std::string(); });
    out += ",\"DamageByItem\":" + Object(data.DamageDealtByEquippedItem,
                                         [](EquipType slot) { return std::string(engine::EnumName(slot)); });
    out += ",\"DamageByPet\":" +
           Object(data.DamageDealtByTemporaryPet, [](const PetUIData& pet) { return pet.Name; });
    out += ",\"SkillUses\":" + Object(data.SkillUsageCumulative,
                                      [](EquipType slot) { return std::string(engine::EnumName(slot)); });
    return out + "}";
}

}  // namespace game

/*
 * Reads the resources map from JSON, looks entries up by name and writes them back. The entries
 * sit in a vector, which keeps their order for ToJson, and an index maps each name to its position
 * there. Parse puts its entries in through Add, so the vector and the index grow together.
 */
#include "game/Core/App/ResourceSystem/ResourcesMap.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/serialization/JsonValue.h"

namespace game {
namespace {

// Folds only ASCII letters, 'N' (78) becoming 78 - 65 + 97 = 110, 'n'; other bytes must be equal
// as they stand.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The member `name` of `entry` in any letter case; none when it is missing or null.
std::optional<engine::JsonValue> MemberIgnoringCase(engine::JsonValue entry, std::string_view name) {
    // The first matching key decides: when its value is null the search ends there, even if
    // another spelling follows.
    for (auto [key, value] : entry.Members()) {
        if (SameIgnoringCase(key, name)) return value.IsNull() ? std::nullopt : std::optional(value);
    }
    return std::nullopt;
}

// A missing or null member gives an empty string, so Parse accepts an entry without, say,
// "AssetType".
std::string StringMember(engine::JsonValue entry, std::string_view name) {
    auto member = MemberIgnoringCase(entry, name);
    return member ? std::string(member->AsString()) : std::string();
}

}  // namespace

ResourcesMap ResourcesMap::Parse(std::string_view text, std::string_view documentName) {
    const engine::JsonDocument document = engine::JsonDocument::Parse(text, documentName);
    const engine::JsonValue root = document.Root();
    if (!root.IsObject()) root.FailExpected("an object of resource names");
    ResourcesMap map;
    map._entries.reserve(root.Size());
    for (auto [name, entry] : root.Members()) {
        if (!entry.IsObject()) entry.FailExpected("an object");
        ExtraDataMap extraInfo;
        if (auto extra = MemberIgnoringCase(entry, "ExtraInfo")) {
            if (!extra->IsObject()) extra->FailExpected("an object of strings");
            for (auto [key, value] : extra->Members())
                extraInfo.insert_or_assign(std::string(key), std::string(value.AsString()));
        }
        // Tested before Add, whose own exception would not point at the entry in the document.
        // Resource names, unlike member names, are compared exactly.
        if (map.Contains(name)) entry.Fail("the resource name \"" + std::string(name) + "\" is listed twice");
        map.Add(std::string(name), ResInfo(StringMember(entry, "AssetName"), StringMember(entry, "AssetType"),
                                           std::move(extraInfo), StringMember(entry, "Path")));
    }
    return map;
}

std::string ResourcesMap::ToJson() const {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const auto& [name, info] : _entries) {
        nlohmann::ordered_json entry;
        entry["AssetName"] = info.AssetName;
        entry["AssetType"] = info.AssetTypeName;
        entry["ExtraInfo"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : info.ExtraInfo) entry["ExtraInfo"][key] = value;
        entry["Path"] = info.Path;
        root[name] = std::move(entry);
    }
    return root.dump(2) + "\n";
}

void ResourcesMap::Add(std::string name, ResInfo info) {
    if (Contains(name)) throw engine::ArgumentException("The resource name \"" + name + "\" is taken");
    // The name is copied into the index before it is moved into the entry. The index holds a
    // position because pointers would break when the vector grows.
    _index.emplace(name, _entries.size());
    _entries.emplace_back(std::move(name), std::move(info));
}

// The pointer is good only until the next Add, which may move the entries.
const ResInfo* ResourcesMap::Find(std::string_view name) const {
    auto found = _index.find(name);
    return found == _index.end() ? nullptr : &_entries[found->second].second;
}

}  // namespace game

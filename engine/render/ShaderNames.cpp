/*
 * Hands out numbers for names and finds the names again. Properties, tags and keywords each have
 * their own table, so the same number can mean different names in different tables.
 */
#include "engine/render/ShaderNames.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

class NameTable {
public:
    int Id(std::string_view name) {
        if (auto it = _ids.find(std::string(name)); it != _ids.end()) return it->second;
        // The next number is the count so far: the first two names get 0 and 1, and asking for the
        // first again gives 0.
        const int id = static_cast<int>(_names.size());
        _names.emplace_back(name);
        _ids.emplace(_names.back(), id);
        return id;
    }
    const std::string& Name(int id) const {
        static const std::string none;
        return id >= 0 && id < static_cast<int>(_names.size()) ? _names[static_cast<std::size_t>(id)] : none;
    }

private:
    // A deque keeps its strings in place as it grows at the end, so references returned by Name
    // stay valid.
    std::deque<std::string> _names;
    std::unordered_map<std::string, int> _ids;
};

NameTable& Properties() {
    static NameTable table;
    return table;
}
NameTable& Tags() {
    static NameTable table;
    return table;
}
NameTable& Keywords() {
    static NameTable table;
    return table;
}

}  // namespace

int ShaderNames::PropertyId(std::string_view name) {
    return Properties().Id(name);
}
const std::string& ShaderNames::PropertyName(int id) {
    return Properties().Name(id);
}
int ShaderNames::TagId(std::string_view name) {
    return Tags().Id(name);
}
const std::string& ShaderNames::TagName(int id) {
    return Tags().Name(id);
}
int ShaderNames::KeywordId(std::string_view name) {
    return Keywords().Id(name);
}
const std::string& ShaderNames::KeywordName(int id) {
    return Keywords().Name(id);
}

}  // namespace engine

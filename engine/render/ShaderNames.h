#pragma once

#include <string>
#include <string_view>

namespace engine {

// Numbers for the names the render pipeline uses over and over: shader properties (and temporary
// targets, which shaders read under their names), shader-pass tags and global keywords. A name gets
// its number the first time it is asked for and keeps it for the process. Main thread.
class ShaderNames {
public:
    static int PropertyId(std::string_view name);
    // "" for a number that was never handed out.
    static const std::string& PropertyName(int id);
    static int TagId(std::string_view name);
    static const std::string& TagName(int id);
    static int KeywordId(std::string_view name);
    static const std::string& KeywordName(int id);
};

// A shader-pass tag ("LightMode" of a pass) by number.
struct ShaderTagId {
    int id = -1;

    ShaderTagId() = default;
    explicit ShaderTagId(std::string_view name) : id(ShaderNames::TagId(name)) {}
    const std::string& Name() const { return ShaderNames::TagName(id); }
    bool IsNone() const { return id < 0; }
    friend bool operator==(const ShaderTagId&, const ShaderTagId&) = default;
};

// A global shader keyword by number.
struct GlobalKeyword {
    int id = -1;

    GlobalKeyword() = default;
    explicit GlobalKeyword(std::string_view name) : id(ShaderNames::KeywordId(name)) {}
    const std::string& Name() const { return ShaderNames::KeywordName(id); }
    friend bool operator==(const GlobalKeyword&, const GlobalKeyword&) = default;
};

}  // namespace engine

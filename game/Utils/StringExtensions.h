#pragma once

#include <string>
#include <string_view>

namespace game {

class StringExtensions {
public:
    // True for an absent (nullptr) or empty text.
    static bool IsNullOrEmpty(const std::string* str) { return str == nullptr || str->empty(); }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    // The same, and true for a UTF-8 text of Unicode white space only.
    static bool IsNullOrWhiteSpace(const std::string* str) {
        return str == nullptr || IsNullOrWhiteSpace(std::string_view(*str));
    }
    static bool IsNullOrWhiteSpace(std::string_view str);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/VantorServerShared/Guid.h"

namespace game {

// A server answer as JSON text for the log. Player identifiers ("EncryptedId", "UserId") appear only
// as short hashes, so a log never carries them in the clear.
class RecordLogText {
public:
    // 16 hexadecimal digits of a 64-bit FNV-1a digest.
    static std::string ShortHash(std::string_view text);

    template <class T>
    static std::string ToJson(const T& value) {
        std::string out;
        Append(out, value);
        return out;
    }

private:
    struct Fields {
        std::string& out;
        bool first = true;
        template <class F>
        void operator()(std::string_view name, const F& value) {
            out += first ? "\"" : ",\"";
            first = false;
            out.append(name);
            out += "\":";
            if (name == "EncryptedId" || name == "UserId") {
                if constexpr (std::is_same_v<F, std::optional<std::string>>) {
                    if (value) {
                        AppendText(out, "#" + ShortHash(*value));
                        return;
                    }
                }
            }
            Append(out, value);
        }
        template <class F>
        void operator()(int, std::string_view name, const F& value) {
            (*this)(name, value);
        }
    };

    static void AppendText(std::string& out, std::string_view text);
    static void Append(std::string& out, bool value) { out += value ? "true" : "false"; }
    static void Append(std::string& out, std::int32_t value) { out += std::to_string(value); }
    static void Append(std::string& out, std::int64_t value) { out += std::to_string(value); }
    static void Append(std::string& out, float value);
    static void Append(std::string& out, const std::string& value) { AppendText(out, value); }
    static void Append(std::string& out, const engine::DateTime& value) {
        AppendText(out, value.ToString("o"));
    }
    static void Append(std::string& out, const engine::TimeSpan& value) {
        out += std::to_string(value.Ticks());
    }
    static void Append(std::string& out, const Guid& value) { AppendText(out, value.ToString()); }
    static void Append(std::string& out, const std::vector<std::uint8_t>& value) {
        out += "\"(" + std::to_string(value.size()) + " bytes)\"";
    }
    template <class E>
    requires std::is_enum_v<E>
    static void Append(std::string& out, E value) { out += std::to_string(static_cast<std::int64_t>(value)); }
    template <class T>
    static void Append(std::string& out, const std::optional<T>& value) {
        if (value)
            Append(out, *value);
        else
            out += "null";
    }
    template <class T>
    static void Append(std::string& out, const std::shared_ptr<T>& value) {
        if (value)
            out += "{}";
        else
            out += "null";
    }
    template <class T>
    static void Append(std::string& out, const std::vector<T>& value) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ',';
            Append(out, value[i]);
        }
        out += ']';
    }
    template <class A, class B>
    static void Append(std::string& out, const std::pair<A, B>& value) {
        out += '[';
        Append(out, value.first);
        out += ',';
        Append(out, value.second);
        out += ']';
    }
    template <class T>
    requires requires(T& t, Fields& f) { t.Visit(f); }
    static void Append(std::string& out, const T& value) {
        out += '{';
        Fields fields{out};
        const_cast<T&>(value).Visit(fields);
        out += '}';
    }
};

}  // namespace game

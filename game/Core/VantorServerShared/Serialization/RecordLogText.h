#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/VantorServerShared/Guid.h"

namespace game {

// A record as JSON text for the log. Every field that names a player's account or a device goes through
// one redaction: its text appears only as "#" and a short hash (the same text gives the same hash, so
// log lines of one player still match), never in the clear.
class RecordLogText {
public:
    // Identifier fields of every record: the account ids, and the connection source, which holds the
    // device identifier. A record whose other fields hold identifiers lists them in its own
    // `static constexpr std::array<std::string_view, N> IdentifierFields`.
    static constexpr std::array<std::string_view, 4> IdentifierFields = {"EncryptedId", "UserId",
                                                                         "LastSaveSource", "DeviceId"};

    // 16 hexadecimal digits of a 64-bit FNV-1a digest.
    static std::string ShortHash(std::string_view text);
    // What an identifier field's text becomes in the log.
    static std::string Redacted(std::string_view text) { return "#" + ShortHash(text); }

    template <class T>
    static std::string ToJson(const T& value) {
        std::string out;
        Append(out, value);
        return out;
    }

    // Whether the field `name` of a T is an identifier.
    template <class T>
    static bool IsIdentifierField(std::string_view name) {
        if (Contains(IdentifierFields, name)) return true;
        if constexpr (requires { T::IdentifierFields; }) return Contains(T::IdentifierFields, name);
        return false;
    }

private:
    static bool Contains(std::span<const std::string_view> names, std::string_view name) {
        for (std::string_view each : names) {
            if (each == name) return true;
        }
        return false;
    }

    template <class T>
    struct Fields {
        std::string& out;
        bool first = true;
        template <class F>
        void operator()(std::string_view name, const F& value) {
            out += first ? "\"" : ",\"";
            first = false;
            out.append(name);
            out += "\":";
            if constexpr (std::is_same_v<F, std::optional<std::string>> || std::is_same_v<F, std::string>) {
                if (IsIdentifierField<T>(name)) {
                    if constexpr (std::is_same_v<F, std::string>) {
                        AppendText(out, Redacted(value));
                    } else if (value) {
                        AppendText(out, Redacted(*value));
                    } else {
                        out += "null";
                    }
                    return;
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
    requires requires(T& t, Fields<T>& f) { t.Visit(f); }
    static void Append(std::string& out, const T& value) {
        out += '{';
        Fields<T> fields{out};
        const_cast<T&>(value).Visit(fields);
        out += '}';
    }
};

}  // namespace game

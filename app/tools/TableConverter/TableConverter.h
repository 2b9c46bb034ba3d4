#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace game {
class DefinitionType;
}

namespace app {

// The two forms of a configuration table: a JSON list of records (".json") and the compact binary
// form of that list (".bytes").
enum class TableForm : std::uint8_t { Json, Binary };

// Converts configuration tables between their two forms. The record type comes from the table's
// file name (its full type name, as under "Configs/Definitions") unless one is given. The record
// types must be registered (GameTypes::Register).
class TableConverter {
public:
    // The form of a table file by its extension. Throws ArgumentException for another extension.
    static TableForm FormOf(const std::filesystem::path& file);
    // The record type named `typeName`. Throws ArgumentException when no configuration record type
    // has that name.
    static const game::DefinitionType& FindType(std::string_view typeName);

    // The table `content` (in form `from`) in form `to`; JSON is written indented. Throws what the
    // readers throw for content that is not a list of `type` records in that form, naming `tableName`.
    static std::string Convert(const game::DefinitionType& type, std::string_view content, TableForm from,
                               TableForm to, std::string_view tableName);

    // Converts the file `input` into `output`, their forms given by their extensions; `typeName`
    // empty takes the type from the input's file name. The output is written whole or not at all.
    // Throws ArgumentException for bad arguments (equal files, unknown extension or type), IOException
    // for files that cannot be read or written, and the readers' errors for bad content.
    static void ConvertFile(const std::filesystem::path& input, const std::filesystem::path& output,
                            std::string_view typeName = {});
};

}  // namespace app

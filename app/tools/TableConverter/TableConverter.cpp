/*
 * Converts a table by decoding it into records of its type and encoding those in the target form.
 * ConvertFile settles the forms and the type first, then reads the whole input, passes it through
 * Convert and writes the result. Bad arguments are thus refused before the input's content is
 * read, and bad content before the output is touched.
 */
#include "app/tools/TableConverter/TableConverter.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw engine::IOException("Cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    // An empty file is no error: inserting nothing sets the fail bit of `content`, not of
    // `stream`, and the result is an empty string.
    if (stream.bad()) throw engine::IOException("Cannot read " + file.string());
    return content.str();
}

// Writes beside the output first, so a failed write leaves no half-written table behind.
void WriteWhole(const fs::path& file, std::string_view content) {
    fs::path temporary = file;
    // "A.json" is written as "A.json.tmp" in the same folder, so the rename need not cross file
    // systems.
    temporary += ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(content.data(), static_cast<std::streamsize>(content.size()));
        // A failed open or write leaves the stream in a failed state, so this one check covers
        // them as well.
        if (!stream.flush()) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw engine::IOException("Cannot write " + file.string());
        }
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw engine::IOException("Cannot write " + file.string() + ": " + error.message());
    }
}

}  // namespace

TableForm TableConverter::FormOf(const fs::path& file) {
    // The comparison is case-sensitive: ".JSON" is refused.
    const std::string extension = file.extension().string();
    if (extension == ".json") return TableForm::Json;
    if (extension == ".bytes") return TableForm::Binary;
    throw engine::ArgumentException("The table " + file.string() + " is neither .json nor .bytes");
}

const game::DefinitionType& TableConverter::FindType(std::string_view typeName) {
    const game::TypeDescriptor* descriptor = game::TypeRegistry::FindEither(typeName, typeName);
    // A null descriptor stays null through the cast, so an unknown name and a type of another kind
    // end in the same error.
    const auto* type = dynamic_cast<const game::DefinitionType*>(descriptor);
    if (!type)
        throw engine::ArgumentException("No configuration record type is named " + std::string(typeName));
    return *type;
}

std::string TableConverter::Convert(const game::DefinitionType& type, std::string_view content,
                                    TableForm from, TableForm to, std::string_view tableName) {
    // Equal forms are not a shortcut: JSON to JSON still reads the records and writes them out
    // again, newly indented.
    const game::DefinitionTable table = from == TableForm::Json ? type.ReadJsonTable(content, tableName)
                                                                : type.ReadBinaryTable(content, tableName);
    if (to == TableForm::Json) return type.WriteJsonTable(table, 2) + "\n";
    const std::vector<std::uint8_t> bytes = type.WriteBinaryTable(table);
    return std::string(bytes.begin(), bytes.end());
}

void TableConverter::ConvertFile(const fs::path& input, const fs::path& output, std::string_view typeName) {
    const TableForm from = FormOf(input);
    const TableForm to = FormOf(output);
    std::error_code error;
    // equivalent compares the files themselves, so another spelling of the same path is caught. An
    // output that does not exist yet skips the comparison.
    if (fs::exists(output, error) && fs::equivalent(input, output, error)) {
        throw engine::ArgumentException("The table " + input.string() + " cannot be converted onto itself");
    }
    // stem drops just the last extension: "Game.Item.json" gives the type name "Game.Item".
    const std::string name = typeName.empty() ? input.stem().string() : std::string(typeName);
    const game::DefinitionType& type = FindType(name);
    WriteWhole(output, Convert(type, ReadWhole(input), from, to, input.string()));
}

}  // namespace app

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "app/tools/TableConverter/TableConverter.h"
#include "game/Contexts/Installers/GameTypes.h"

// table_converter INPUT OUTPUT [--type TYPE]: converts the configuration table INPUT into OUTPUT, each
// in the form of its extension (.json or .bytes). The record type is INPUT's file name without its
// extension, unless TYPE names it.
int main(int argc, char** argv) {
    std::string_view typeName;
    if (argc == 5 && std::string_view(argv[3]) == "--type") {
        typeName = argv[4];
    } else if (argc != 3) {
        std::fputs(
            "usage: table_converter INPUT OUTPUT [--type TYPE]\n"
            "  converts a configuration table between JSON (.json) and the binary form (.bytes)\n",
            stderr);
        return 2;
    }
    try {
        game::GameTypes::Register();
        app::TableConverter::ConvertFile(argv[1], argv[2], typeName);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "table_converter: %s\n", e.what());
        return 1;
    }
    return 0;
}

// The server's copy of the saves: a MessagePack list of records, as one LZ4 block or as blocks, checked
// whole before anything of it is written.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackException.h"
#include "game/Services/Server/SaveCopyCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::vector<game::SaveCopyCodec::StatePair> pairs;
    try {
        pairs = game::SaveCopyCodec::Unpack(std::span<const std::uint8_t>(data, size));
    } catch (const game::MessagePackException&) {
        return 0;
    }
    // A copy that reads packs and unpacks to the same records.
    if (game::SaveCopyCodec::Unpack(game::SaveCopyCodec::Pack(pairs)) != pairs) __builtin_trap();
    return 0;
}

// The game server's answers: MessagePack bodies from the network, read by our bounds-checked reader
// into the contract's records.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/ServerAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::QuietLog();
    const std::span<const std::uint8_t> body(data + 1, size - 1);
    fuzz::WithServerAnswer(data[0] % fuzz::ServerAnswerCount, [&]<class T>(std::type_identity<T>) {
        T value{};
        try {
            value = game::MessagePackSerializer::Deserialize<T>(body);
        } catch (const game::MessagePackException&) {
            return;
        }
        // What was read is written and read back without change.
        const std::vector<std::uint8_t> once = game::MessagePackSerializer::Serialize(value);
        const std::vector<std::uint8_t> twice =
            game::MessagePackSerializer::Serialize(game::MessagePackSerializer::Deserialize<T>(once));
        if (once != twice) __builtin_trap();
    });
    return 0;
}

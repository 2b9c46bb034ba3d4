// Writes the seeds of the fuzz targets whose inputs come from our own encoders (the server's records,
// the save copy) into the folder given, one sub-folder per target. Run by the fuzz build.

#include <lz4.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/ServerAnswers.h"
#include "game/Services/Server/SaveCopyCodec.h"

namespace {

// Builds sample values, encodes them and stores each as a seed file under the folder given to
// main. Server record seeds start with a byte that picks the answer type, followed by the
// MessagePack body, which is the layout WithServerAnswer's caller in the fuzz target expects. Save
// copy seeds have no such byte and come from SaveCopyCodec::Pack, except the block-array one,
// which is assembled by hand. Each group creates its sub-folder before writing, since opening a
// file stream does not create folders.
void WriteSeed(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Pair i = 2 is named "Meta.Record2.State" and holds Coins 200; the repeated text gives LZ4
// something to shrink.
std::vector<game::SaveCopyCodec::StatePair> SamplePairs(int count) {
    std::vector<game::SaveCopyCodec::StatePair> pairs;
    for (int i = 0; i < count; ++i) {
        pairs.emplace_back("Meta.Record" + std::to_string(i) + ".State",
                           R"({"Version":2,"Coins":)" + std::to_string(100 * i) + R"(,"Items":["a","b"]})");
    }
    return pairs;
}

// The older block-array form, which the encoder no longer writes: an extension 98 holding each block's
// plain length, then each block as a bin.
std::vector<std::uint8_t> BlockArrayForm(const std::vector<std::uint8_t>& plain, std::size_t blockSize) {
    std::vector<std::vector<std::uint8_t>> blocks;
    std::vector<std::uint8_t> lengths;
    game::MessagePackWriter lengthWriter;
    // blockSize must be above zero, or start never advances. With 450 plain bytes and a blockSize
    // of 200 the blocks cover 200, 200 and 50 bytes.
    for (std::size_t start = 0; start < plain.size(); start += blockSize) {
        const std::size_t length = std::min(blockSize, plain.size() - start);
        // Sized for LZ4's worst case, as data that doesn't compress can grow; the resize below
        // trims it to the bytes written.
        std::vector<std::uint8_t> block(
            static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(length))));
        const int written = LZ4_compress_default(reinterpret_cast<const char*>(plain.data() + start),
                                                 reinterpret_cast<char*>(block.data()),
                                                 static_cast<int>(length), static_cast<int>(block.size()));
        block.resize(static_cast<std::size_t>(written));
        blocks.push_back(std::move(block));
        lengthWriter.Write(static_cast<std::int64_t>(length));
    }
    // The lengths are gathered in a writer of their own because the extension header states their
    // total size ahead of them.
    lengths = lengthWriter.Take();
    game::MessagePackWriter writer;
    // One element more than the blocks, for the extension that leads the array.
    writer.WriteArrayHeader(static_cast<std::uint32_t>(blocks.size() + 1));
    writer.WriteExtensionHeader(game::SaveCopyCodec::Lz4BlockArrayType,
                                static_cast<std::uint32_t>(lengths.size()));
    writer.WriteRaw(lengths);
    for (const auto& block : blocks) writer.WriteBinary(block);
    return writer.Take();
}

void WriteServerRecordSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (std::size_t index = 0; index < fuzz::ServerAnswerCount; ++index) {
        fuzz::WithServerAnswer(index, [&]<class T>(std::type_identity<T>) {
            T value{};
            // An empty optional would carry no record, so it gets a default one; bool and DateTime
            // have no emplace, hence the compile-time test.
            if constexpr (IsOptional<T>::value) value.emplace();
            std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(index)};
            const std::vector<std::uint8_t> body = game::MessagePackSerializer::Serialize(value);
            bytes.insert(bytes.end(), body.begin(), body.end());
            WriteSeed(folder / ("answer-" + std::to_string(index)), bytes);
        });
    }
    // Answers with content: a save copy inside its response, two letters with items.
    game::StatesResponseCompressed states;
    states.Success = true;
    states.States = game::SaveCopyCodec::Pack(SamplePairs(3));
    // The position of StatesResponseCompressed in ServerAnswers, counted from zero. Reordering
    // that tuple means changing this byte, and the 7 for the mail list below.
    std::vector<std::uint8_t> bytes{3};
    std::vector<std::uint8_t> body = game::MessagePackSerializer::Serialize(std::optional(states));
    bytes.insert(bytes.end(), body.begin(), body.end());
    WriteSeed(folder / "states-response", bytes);

    std::vector<game::MailItem> mail(2);
    mail[0].MessageHeader = "Gift";
    mail[0].Message = R"({"en":"A gift for you"})";
    mail[0].Items = std::vector<game::ItemData>(2);
    mail[1].IsClaimed = true;
    bytes = {7};
    body = game::MessagePackSerializer::Serialize(std::optional(mail));
    bytes.insert(bytes.end(), body.begin(), body.end());
    WriteSeed(folder / "mail", bytes);
}

void WriteSaveCopySeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    WriteSeed(folder / "empty-list", game::SaveCopyCodec::Pack({}));
    WriteSeed(folder / "one-short-plain", game::SaveCopyCodec::Pack({{"A", "{}"}}));
    WriteSeed(folder / "nil-members", game::SaveCopyCodec::Pack({{std::nullopt, std::nullopt}}));
    WriteSeed(folder / "lz4-block", game::SaveCopyCodec::Pack(SamplePairs(8)));
    // The eight pairs hold 486 bytes of text, so blocks of 200 give at least three and the seed
    // exercises joining them.
    WriteSeed(folder / "lz4-block-array",
              BlockArrayForm(game::MessagePackSerializer::Serialize(SamplePairs(8)), 200));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    WriteServerRecordSeeds(folder / "server_records");
    WriteSaveCopySeeds(folder / "save_copy");
    return 0;
}

/*
 * Turns a folder of JSON sheet sources and SVG files into packed textures with their documents.
 * Build reads and checks the sources in sorted order, queues one drawing job per sprite, draws the
 * whole batch, then walks sheets and sprites in that same order to pack and copy the pictures. The
 * job order is therefore the link between a picture and its sprite. Write runs Build first and
 * looks for name clashes before it writes any sheet.
 */
#include "app/tools/SpriteSheets/SpriteSheetBuilder.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "app/tools/SpriteSheets/SheetPacker.h"
#include "app/tools/SpriteSheets/SpriteSheetSource.h"
#include "app/tools/SpriteSheets/SvgRasterizer.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "engine/serialization/Json.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The sheet document as the sprite library reads it.
struct SheetSprite {
    // Build fills this struct by position from a braced list, so the field order must match that
    // list; two swapped int fields would still compile.
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    engine::Vector4 border{0.0f};
    engine::Vector2 pivot{0.5f, 0.5f};
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
        v("border", border);
        v("pivot", pivot);
    }
};

struct SheetDocument {
    std::string texture;
    int width = 0, height = 0;
    float pixelsPerUnit = 100;
    std::vector<SheetSprite> sprites;
    template <class V>
    void Visit(V& v) {
        v("texture", texture);
        v("width", width);
        v("height", height);
        v("pixelsPerUnit", pixelsPerUnit);
        v("sprites", sprites);
    }
};

// The name is the file's stem. It also names the SVG folder beside the source, the texture and the
// output document.
struct SourceSheet {
    std::string name;
    fs::path file;
    SpriteSheetSource source;
};

// Parses one source and settles its defaults, so that later code can take each sprite's width and
// height as final, positive pixel sizes.
SourceSheet ReadSource(const fs::path& file) {
    SourceSheet sheet;
    sheet.name = file.stem().string();
    sheet.file = file;
    const std::string where = file.string();
    engine::JsonReadReport report;
    engine::JsonReadOptions options;
    options.documentName = where;
    options.report = &report;
    engine::ReadJson(engine::File::ReadAllText(file), sheet.source, options);
    // Without this a misspelt member would go unnoticed and its field would keep the default
    // value.
    if (!report.unknownMembers.empty())
        throw engine::FormatException(where + ": unknown member " + report.unknownMembers.front());
    // Checked before the sprites are visited, because a width or height of 0 takes the cell size
    // below. After that step just negative sizes remain to be refused.
    if (sheet.source.cell <= 0) throw engine::FormatException(where + ": the cell size must be positive");
    if (sheet.source.pixelsPerUnit <= 0)
        throw engine::FormatException(where + ": the pixels per unit must be positive");
    if (sheet.source.sprites.empty()) throw engine::FormatException(where + ": the sheet has no sprites");
    for (SpriteSource& sprite : sheet.source.sprites) {
        if (sprite.name.empty()) throw engine::FormatException(where + ": a sprite has no name");
        if (sprite.svg.empty())
            throw engine::FormatException(where + ": the sprite " + sprite.name + " names no SVG");
        // Whole path components are compared, so "..a.svg" passes, while "../Other/A.svg" is
        // refused, and so is "a/../b.svg", although it would end up inside the folder.
        const fs::path svg(sprite.svg);
        // The sources stay inside their sheet's folder.
        const bool leaves =
            svg.is_absolute() ||
            std::any_of(svg.begin(), svg.end(), [](const fs::path& part) { return part == ".."; });
        if (leaves)
            throw engine::FormatException(where + ": the SVG of " + sprite.name + " (" + sprite.svg +
                                          ") is not inside the folder " + sheet.name);
        if (sprite.width == 0) sprite.width = sheet.source.cell;
        if (sprite.height == 0) sprite.height = sheet.source.cell;
        if (sprite.width < 0 || sprite.height < 0)
            throw engine::FormatException(where + ": the sprite " + sprite.name + " has a negative size");
    }
    return sheet;
}

// Copies `picture` to `at` and repeats its edge pixels once around it.
void Blit(const engine::Bitmap& picture, engine::Bitmap& texture, engine::Vector2Int at, int padding) {
    // The extruded edge is one pixel wide, or absent when the padding is 0, so the copy stays
    // within the sprite's own gutter.
    const int extrude = std::min(padding, 1);
    for (int y = -extrude; y < picture.height + extrude; ++y) {
        // Clamping maps row -1 to row 0 and row `height` to the last row. With the same done for
        // columns, the gutter's corners repeat the picture's corner pixels.
        const int sourceY = std::clamp(y, 0, picture.height - 1);
        for (int x = -extrude; x < picture.width + extrude; ++x) {
            const int sourceX = std::clamp(x, 0, picture.width - 1);
            std::memcpy(texture.At(at.x + x, at.y + y), picture.At(sourceX, sourceY), 4);
        }
    }
}

}  // namespace

std::vector<SpriteSheetBuilder::Sheet> SpriteSheetBuilder::Build(const fs::path& sources) const {
    if (!fs::is_directory(sources))
        throw engine::IOException("No sprite sheet sources in " + sources.string());
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(sources)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A directory iterator gives entries in no specified order. Sorting makes the sheet order, and
    // which faulty source is reported first, repeatable.
    std::sort(files.begin(), files.end());

    std::vector<SourceSheet> sheets;
    std::map<std::string, std::string> sheetOfSprite;
    std::vector<SvgRasterizer::Job> jobs;
    for (const fs::path& file : files) {
        SourceSheet sheet = ReadSource(file);
        for (const SpriteSource& sprite : sheet.source.sprites) {
            // emplace leaves an existing entry alone, so on a duplicate `taken` still points to
            // the sheet that used the name first. A name repeated within one sheet is caught too,
            // and then the message names that same sheet.
            const auto [taken, added] = sheetOfSprite.emplace(sprite.name, sheet.name);
            if (!added)
                throw engine::ArgumentException(file.string() + ": the sprite name " + sprite.name +
                                                " is taken by the sheet " + taken->second +
                                                " (sprite names are shared by all sheets)");
            const fs::path svg = sources / sheet.name / sprite.svg;
            // Checked while the jobs are gathered, so a missing file is reported before a renderer
            // is started.
            if (!engine::File::Exists(svg))
                throw engine::FileNotFoundException(file.string() + ": the SVG of " + sprite.name + " (" +
                                                    svg.string() + ") does not exist");
            jobs.push_back({svg, sprite.width, sprite.height});
        }
        sheets.push_back(std::move(sheet));
    }

    // Every sheet's pictures at once, so that the renderers run side by side.
    const std::vector<engine::Bitmap> pictures =
        SvgRasterizer(_options.rasterizer, _options.threads).Rasterize(jobs);

    std::vector<Sheet> built;
    // Runs on across sheets and is not reset: when the first sheet has 3 sprites, the second sheet
    // begins at pictures[3]. The loops below must visit sprites exactly as the jobs were queued.
    std::size_t next = 0;
    for (const SourceSheet& sheet : sheets) {
        // The requested sizes can stand for the pictures' sizes, because the rasterizer throws
        // when a picture comes out at another size.
        std::vector<engine::Vector2Int> sizes;
        for (const SpriteSource& sprite : sheet.source.sprites)
            sizes.emplace_back(sprite.width, sprite.height);
        const SheetPacker::Result packed = SheetPacker::Pack(sizes, _options.padding);

        Sheet out;
        out.name = sheet.name;
        out.texture.width = packed.size.x;
        out.texture.height = packed.size.y;
        // Four bytes per pixel, all zero where neither a sprite nor its repeated edge is copied.
        out.texture.pixels.assign(static_cast<std::size_t>(packed.size.x) * packed.size.y * 4, 0);
        SheetDocument document;
        // With the default folder, a sheet Icons gets "Sprites/Icons.png". The path comes from the
        // options and not from the folder given to Write.
        document.texture = _options.textureFolder + "/" + sheet.name + ".png";
        document.width = packed.size.x;
        document.height = packed.size.y;
        document.pixelsPerUnit = sheet.source.pixelsPerUnit;
        for (std::size_t i = 0; i < sheet.source.sprites.size(); ++i) {
            const SpriteSource& sprite = sheet.source.sprites[i];
            const engine::Vector2Int at = packed.positions[i];
            Blit(pictures[next++], out.texture, at, _options.padding);
            document.sprites.push_back(
                {sprite.name, at.x, at.y, sprite.width, sprite.height, sprite.border, sprite.pivot});
        }
        engine::JsonWriteOptions options;
        options.indent = 1;
        out.document = engine::ToJson(document, options);
        built.push_back(std::move(out));
    }
    return built;
}

std::vector<std::string> SpriteSheetBuilder::Write(const fs::path& sources, const fs::path& output) const {
    // Building comes before the output folder is made, so a bad source leaves the file system
    // untouched.
    std::vector<Sheet> sheets = Build(sources);
    fs::create_directories(output);
    std::vector<std::string> names;
    // A separate pass over all the sheets, so that a clash on the last one is found before the
    // first is written. Files from an earlier run count as clashes too, so a second run into the
    // same folder throws.
    for (const Sheet& sheet : sheets) {
        const fs::path document = output / (sheet.name + ".json");
        if (fs::exists(document) || fs::exists(output / (sheet.name + ".png")))
            throw engine::IOException(output.string() + " already has a sheet " + sheet.name +
                                      ": a sheet comes either from its sources or as it is, not both");
    }
    for (const Sheet& sheet : sheets) {
        // The texture goes first: if writing it throws, no document is left naming a texture that
        // was not written.
        sheet.texture.WritePng(output / (sheet.name + ".png"));
        engine::File::WriteAllText(output / (sheet.name + ".json"), sheet.document);
        names.push_back(sheet.name);
    }
    return names;
}

}  // namespace app

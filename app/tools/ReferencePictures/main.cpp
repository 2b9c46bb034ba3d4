/*
 * Checks game screenshots against stored reference pictures, or stores them as the new references,
 * one name at a time. main splits the command line into options, two folders and names, reads each
 * picture with its notes, and runs the sanity rules in Insane on it. When comparing, the reference
 * goes through the same rules before the two images are compared. Faults gather as lines of text
 * in one list per name, and a name with an empty list passes. A fault or an exception marks the
 * run as failed but does not stop the names after it.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/tools/ReferencePictures/PictureSanity.h"
#include "engine/platform/File.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureComparison.h"
#include "engine/runtime/FrameNotes.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: reference_pictures [--update] [--world-rule enforce|report] [--world NAME]... REFERENCES "
    "PICTURES "
    "NAME...\n"
    "  Checks each PICTURES/NAME.png (with the notes NAME.json the game's screenshot step writes) against\n"
    "  REFERENCES/NAME.png: the sanity rules on both, then the comparison within its tolerance. A picture\n"
    "  that fails leaves NAME.actual.png and NAME.diff.png beside its reference. The pictures named with\n"
    "  --world are battle pictures, which must show the world; --world-rule report says how far they do\n"
    "  without failing for it. --update records the pictures as the references instead of comparing.\n";

struct Picture {
    engine::Bitmap image;
    engine::FrameNotes notes;
};

// Both files are needed: what reading, decoding or parsing throws goes up to the catch in main's
// loop and fails that one name.
Picture Read(const fs::path& folder, const std::string& name) {
    const fs::path png = folder / (name + ".png"), json = folder / (name + ".json");
    Picture picture;
    picture.image = engine::Bitmap::Decode(engine::File::ReadAllText(png));
    picture.notes = engine::FrameNotes::Parse(engine::File::ReadAllText(json), json.string());
    return picture;
}

// The sanity rules on one picture: what fails, or nothing.
std::vector<std::string> Insane(const Picture& picture, bool battle, bool enforceWorld,
                                const std::string& what) {
    std::vector<std::string> faults;
    if (const auto box = app::PictureSanity::FindPlaceholderBox(picture.image)) {
        char text[160];
        // The box's y counts up from the bottom edge, so its top is turned into a distance from
        // the top: in a picture 1080 high, a YMax of 1000 is reported as 80. snprintf cuts a text
        // longer than 159 characters instead of writing past the buffer.
        std::snprintf(text, sizeof text,
                      "%s holds a white placeholder box at (%.0f, %.0f) from the top-left corner",
                      what.c_str(), box->x, static_cast<float>(picture.image.height) - box->YMax());
        faults.emplace_back(text);
    }
    if (battle) {
        const app::PictureSanity::World world =
            app::PictureSanity::MeasureWorld(picture.image, picture.notes);
        if (!world.Holds()) {
            const std::string fault = what + " shows no battle world: " + world.Describe();
            // Under report the fault is printed but stays out of the list, so it can neither fail
            // the run nor hold back --update.
            if (enforceWorld) {
                faults.push_back(fault);
            } else {
                std::printf("reference_pictures: not enforced (--world-rule report): %s\n", fault.c_str());
            }
        }
    }
    return faults;
}

void Remove(const fs::path& file) {
    std::error_code ignored;
    // With an error code passed, a failed removal does not throw, and a file that is not there
    // counts as no error.
    fs::remove(file, ignored);
}

}  // namespace

// reference_pictures: see kUsage. Exits 0 when every picture passes (or is recorded), 1 when one fails,
// 2 for a wrong command line.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool update = false, enforceWorld = true;
    std::set<std::string> battle;
    std::size_t i = 0;
    // Options end at the first argument without a leading "--"; whatever follows is a folder or a
    // name.
    for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
        if (args[i] == "--update") {
            update = true;
        } else if (args[i] == "--world-rule" && i + 1 < args.size() &&
                   (args[i + 1] == "enforce" || args[i + 1] == "report")) {
            // The condition above admits just two values, so not being "enforce" means "report";
            // ++i steps over the value.
            enforceWorld = args[++i] == "enforce";
        } else if (args[i] == "--world" && i + 1 < args.size()) {
            battle.insert(args[++i]);
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    // i is at most args.size(), so the subtraction cannot wrap. For "--update refs shots A", size
    // 4 minus i 1 leaves the 3 needed: two folders and a name.
    if (args.size() - i < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const fs::path references = args[i], pictures = args[i + 1];
    bool failed = false;
    for (std::size_t n = i + 2; n < args.size(); ++n) {
        const std::string& name = args[n];
        const bool isBattle = battle.count(name) > 0;
        try {
            const Picture picture = Read(pictures, name);
            std::vector<std::string> faults = Insane(picture, isBattle, enforceWorld, name + ".png");
            if (update) {
                // A picture with faults is not recorded, so an earlier reference stays. The notes
                // are written from their parsed form, not copied.
                if (faults.empty()) {
                    fs::create_directories(references);
                    picture.image.WritePng(references / (name + ".png"));
                    engine::File::WriteAllText(references / (name + ".json"), picture.notes.ToJson());
                    std::printf("reference_pictures: %s recorded in %s\n", name.c_str(),
                                references.string().c_str());
                }
            } else {
                if (!fs::exists(references / (name + ".png"))) {
                    faults.push_back("no reference " + (references / (name + ".png")).string() +
                                     " (record the references with REFERENCE_PICTURES_UPDATE=1)");
                } else {
                    const Picture reference = Read(references, name);
                    for (std::string& fault : Insane(reference, isBattle, enforceWorld, "its reference"))
                        faults.push_back(std::move(fault));
                    const engine::PictureComparison::Result result =
                        engine::PictureComparison::Compare(picture.image, reference.image);
                    const fs::path actual = references / (name + ".actual.png");
                    const fs::path difference = references / (name + ".diff.png");
                    if (result.Matches()) {
                        // Leftovers of an earlier failure go once the picture matches.
                        Remove(actual);
                        Remove(difference);
                        std::printf("reference_pictures: %s matches its reference: %s\n", name.c_str(),
                                    result.Describe().c_str());
                    } else {
                        picture.image.WritePng(actual);
                        if (result.sameSize) result.difference.WritePng(difference);
                        faults.push_back(result.Describe() + "; the picture is " + actual.string() +
                                         (result.sameSize ? ", the difference " + difference.string() : ""));
                    }
                }
            }
            for (const std::string& fault : faults)
                std::fprintf(stderr, "reference_pictures: %s: %s\n", name.c_str(), fault.c_str());
            // A picture can match its reference and still fail, as the sanity faults of both are
            // in the same list.
            failed = failed || !faults.empty();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "reference_pictures: %s: %s\n", name.c_str(), e.what());
            failed = true;
        }
    }
    return failed ? 1 : 0;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// One line of an input script that does something.
struct InputScriptStep {
    enum class Kind : std::uint8_t {
        TapObject,
        TapPoint,
        Drag,
        WaitFrames,
        WaitSeconds,
        AssertShown,
        WaitShown,
        AssertVisible,
        WaitVisible,
        Type,
        Key,
        Console,
        Screenshot
    };
    Kind kind = Kind::WaitFrames;
    int line = 0;
    std::string file;       // the script the line was read from, when another one included it
    std::string command;    // the line's first word, for messages
    std::string object;     // TapObject, AssertShown, WaitShown, AssertVisible, WaitVisible: a path from a
                            // root ("Canvas/Menu/Play") or a name; Console: the action's or the variable's
                            // name; Screenshot: the picture's file name (NAME.png)
    Vector2 from{0.0f};     // TapPoint, Drag: pixels from the bottom-left corner
    Vector2 to{0.0f};       // Drag
    double seconds = 0;     // Drag (its length), WaitSeconds, WaitShown and WaitVisible (the most they wait)
    int frames = 0;         // WaitFrames
    std::string text;       // Type: what is typed; Console: the variable's new value
    bool hasValue = false;  // Console: a variable is set (text) rather than an action run
    std::int32_t key = 0;   // Key: an engine::Key code
};

// A headless input script: a text of one step a line, played by InputScriptRunner.
//
//   # comments and blank lines are skipped
//   tap Canvas/Menu/Play         tap the centre of a UI object, found by path or name
//   tap "Play Button"            names with spaces are quoted ("\"" and "\\" inside quotes)
//   tap 540 960                  tap a screen point, in pixels from the bottom-left corner
//   drag 100 800 900 800 0.5     press, move to the second point over 0.5 s (default 0.25), release
//   wait 10 frames               also: wait 1 frame
//   wait 1.5 seconds             unscaled time; also: second, s
//   assert-shown Canvas/Window   the object is shown (active, on a canvas, not faded out, of some size)
//   wait-shown Canvas/Window 20  waits until the object is shown, for at most 20 s of unscaled time
//   assert-visible Menu/Play     a player sees the object: shown, its centre on the screen, and on top
//                                there (nothing another canvas draws over it, and the topmost raycast hit
//                                is it, inside it or under it, as a tap would meet it)
//   wait-visible Menu/Play 20    waits until a player sees the object, for at most 20 s of unscaled time
//   screenshot consent           writes the last frame drawn as consent.png (letters, digits, '-', '_'
//                                and '.'); the program says where (game: --screenshots DIR)
//   type "Ace 77"                types the text into the selected text field (tap it first)
//   key return                   presses a key: return, escape (the back key), backspace, tab, space,
//                                backquote (the developer console's key)
//   console "Set health"         runs the developer console's action of that name
//   console "Target Health %" 0  sets the developer console's variable of that name
//   include start-up.txt         plays another script's steps here (read from a file: its path is taken
//                                from the including script's folder; at most 8 scripts deep)
class InputScript {
public:
    // Throws FormatException "<name>:<line>: <what is wrong>" for the first line that cannot be read;
    // a text read from no file cannot include another.
    static InputScript Parse(std::string_view text, std::string name = "script");
    // Reads and parses a file (named by its path in messages). Throws FileNotFoundException or
    // IOException when it cannot be read, FormatException as Parse.
    static InputScript Load(const std::filesystem::path& file);

    const std::string& Name() const { return _name; }
    const std::vector<InputScriptStep>& Steps() const { return _steps; }

private:
    static InputScript Read(std::string_view text, std::string name, const std::filesystem::path* folder,
                            int depth);

    std::string _name;
    std::vector<InputScriptStep> _steps;
};

}  // namespace engine

/*
 * Turns the text of an input script into a list of steps, and refuses the whole text at its first
 * bad line. Read walks the lines, splits each into tokens and hands them to ParseLine, which
 * checks the arguments and fills one step; include lines are handled in Read itself, which calls
 * itself for the named file and splices the inner steps in place. The helpers report trouble as
 * LineError without knowing where they are, and Read adds the script's name and line number.
 * Arguments are checked while parsing, so a malformed line stops a script before any step plays.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "engine/platform/PlatformInput.h"

namespace engine {
namespace input_script_detail {

// One word of a line. `quoted` is kept because quoting changes the meaning: a quoted word is never
// a number, a command or the include keyword, even when its text looks like one.
struct Token {
    std::string text;
    bool quoted = false;
};

// Carries only what is wrong. Read catches it and rethrows a FormatException with the position, so
// it does not leave this code.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Words of one line: blanks separate them, double quotes hold blanks, '#' starts a comment.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    // Each pass skips one blank or reads one whole token. A closing quote ends its token without a
    // blank after it, so "a"b gives the two tokens a and b.
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        // Tested only where a token would start, so a '#' inside a word belongs to the word: a#b
        // is one token, while a #b is just a.
        if (c == '#') break;
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash is dropped only before a quote or another backslash; before any
                // other character it stays, so "a\b" keeps all three characters.
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
                token.text.push_back(d);
            }
            if (!closed) throw LineError("a quotation is not closed");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') token.text.push_back(line[i++]);
        }
        // An empty pair of quotes still adds a token with empty text, which is why ParseLine tests
        // some names for being empty.
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The token's value when the whole word is a finite number, otherwise nothing. Quoted words are
// refused, so digits in quotes can serve as a name.
std::optional<double> Number(const Token& token) {
    if (token.quoted) return std::nullopt;
    double value = 0;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    const auto [rest, error] = std::from_chars(begin, end, value);
    // Stopping before the end refuses words such as 10px, and the finite test refuses inf and nan,
    // which from_chars reads without an error.
    if (error != std::errc() || rest != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// For arguments that have to be numbers; `what` completes the message, as in: expected a number,
// got "abc".
double RequireNumber(const Token& token, const char* what) {
    if (auto value = Number(token)) return *value;
    throw LineError(std::string("expected ") + what + ", got \"" + token.text + "\"");
}

// Looks the name up in a short list. The match is exact and case-sensitive, so Return is not
// accepted for return.
std::int32_t KeyCode(const std::string& name) {
    struct Named {
        const char* name;
        std::int32_t key;
    };
    static constexpr Named kKeys[] = {{"return", Key::Return},       {"escape", Key::Escape},
                                      {"backspace", Key::Backspace}, {"tab", Key::Tab},
                                      {"space", Key::Space},         {"backquote", '`'}};
    for (const Named& k : kKeys) {
        if (name == k.name) return k.key;
    }
    throw LineError("unknown key \"" + name + "\" (return, escape, backspace, tab, space or backquote)");
}

// NAME.png for a plain file name: the name never leaves the folder the pictures go to.
std::string PictureFileName(const std::string& name) {
    constexpr std::size_t kLongest = 100;
    // With no slash or backslash among the allowed characters and no dot in front, neither a path
    // nor ".." gets through. The length is tested before the extension is added, so a name of 100
    // letters gives a file name of 104.
    const bool plain =
        !name.empty() && name.size() <= kLongest && name[0] != '.' &&
        std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
        });
    if (!plain)
        throw LineError("a screenshot's name takes letters, digits, '-', '_' and '.' (not first), at most " +
                        std::to_string(kLongest) + ", got \"" + name + "\"");
    // Only a lower-case ending counts: menu and menu.png both give menu.png, while menu.PNG gives
    // menu.PNG.png.
    return name.ends_with(".png") ? name : name + ".png";
}

// Builds the step of one line from its tokens. `tokens` must not be empty, which Read ensures by
// skipping blank and comment lines. The line number and the file are left for Read to fill in.
InputScriptStep ParseLine(const std::vector<Token>& tokens) {
    InputScriptStep step;
    step.command = tokens[0].quoted ? "\"" + tokens[0].text + "\"" : tokens[0].text;
    const std::string& command = tokens[0].text;
    const std::size_t arguments = tokens.size() - 1;
    if (tokens[0].quoted) throw LineError("a line must start with a command, not a quoted name");
    if (command == "tap") {
        // The count of arguments decides first: tap 540 names an object called 540, and tap 540
        // 960 is a point. Two words that are not both numbers are an error, so a name with a blank
        // has to be quoted.
        if (arguments == 1) {
            step.kind = InputScriptStep::Kind::TapObject;
            step.object = tokens[1].text;
        } else if (arguments == 2 && Number(tokens[1]) && Number(tokens[2])) {
            step.kind = InputScriptStep::Kind::TapPoint;
            step.from =
                Vector2(static_cast<float>(*Number(tokens[1])), static_cast<float>(*Number(tokens[2])));
        } else {
            throw LineError("tap takes an object (tap NAME) or a screen point (tap X Y)");
        }
        if (step.kind == InputScriptStep::Kind::TapObject && step.object.empty())
            throw LineError("tap names no object");
    } else if (command == "drag") {
        if (arguments != 4 && arguments != 5)
            throw LineError("drag takes two points and an optional time: drag X1 Y1 X2 Y2 [SECONDS]");
        step.kind = InputScriptStep::Kind::Drag;
        step.from = Vector2(static_cast<float>(RequireNumber(tokens[1], "a number")),
                            static_cast<float>(RequireNumber(tokens[2], "a number")));
        step.to = Vector2(static_cast<float>(RequireNumber(tokens[3], "a number")),
                          static_cast<float>(RequireNumber(tokens[4], "a number")));
        step.seconds = arguments == 5 ? RequireNumber(tokens[5], "a time in seconds") : 0.25;
        // The runner divides the elapsed time by this length, so zero must not get through.
        if (step.seconds <= 0) throw LineError("the time of a drag must be more than 0 seconds");
    } else if (command == "wait") {
        if (arguments != 2)
            throw LineError("wait takes a count and a unit: wait N frames, or wait S seconds");
        const double amount = RequireNumber(tokens[1], "a number");
        const std::string& unit = tokens[2].text;
        if (amount < 0) throw LineError("a wait cannot be negative");
        if (unit == "frame" || unit == "frames") {
            // The whole-number test refuses 2.5 frames, and the upper bound keeps the cast to int
            // below in range.
            if (amount != std::floor(amount) || amount > 1e9)
                throw LineError("a count of frames must be a whole number");
            step.kind = InputScriptStep::Kind::WaitFrames;
            step.frames = static_cast<int>(amount);
        } else if (unit == "second" || unit == "seconds" || unit == "s") {
            // Zero is accepted for both units; the runner then finishes the wait in the frame in
            // which it starts.
            step.kind = InputScriptStep::Kind::WaitSeconds;
            step.seconds = amount;
        } else {
            throw LineError("unknown unit \"" + unit + "\" (frames or seconds)");
        }
    } else if (command == "assert-shown") {
        if (arguments != 1) throw LineError("assert-shown takes one object");
        step.kind = InputScriptStep::Kind::AssertShown;
        step.object = tokens[1].text;
    } else if (command == "wait-shown") {
        if (arguments != 2) throw LineError("wait-shown takes one object and the most seconds it waits");
        step.kind = InputScriptStep::Kind::WaitShown;
        step.object = tokens[1].text;
        step.seconds = RequireNumber(tokens[2], "a time in seconds");
        // Unlike a plain wait, the limit has to be above zero.
        if (!(step.seconds > 0))
            throw LineError("the longest wait for an object must be more than 0 seconds");
    } else if (command == "assert-visible") {
        if (arguments != 1) throw LineError("assert-visible takes one object");
        step.kind = InputScriptStep::Kind::AssertVisible;
        step.object = tokens[1].text;
    } else if (command == "wait-visible") {
        if (arguments != 2) throw LineError("wait-visible takes one object and the most seconds it waits");
        step.kind = InputScriptStep::Kind::WaitVisible;
        step.object = tokens[1].text;
        step.seconds = RequireNumber(tokens[2], "a time in seconds");
        if (!(step.seconds > 0))
            throw LineError("the longest wait for an object must be more than 0 seconds");
    } else if (command == "screenshot") {
        if (arguments != 1) throw LineError("screenshot takes one name: screenshot NAME");
        step.kind = InputScriptStep::Kind::Screenshot;
        // The name is checked and completed here, so the runner receives a ready file name.
        step.object = PictureFileName(tokens[1].text);
    } else if (command == "type") {
        if (arguments != 1) throw LineError("type takes one text (quote it when it has blanks)");
        step.kind = InputScriptStep::Kind::Type;
        step.text = tokens[1].text;
        if (step.text.empty()) throw LineError("type takes a text that is not empty");
    } else if (command == "key") {
        if (arguments != 1) throw LineError("key takes one key name");
        step.kind = InputScriptStep::Kind::Key;
        step.key = KeyCode(tokens[1].text);
    } else if (command == "console") {
        if (arguments != 1 && arguments != 2)
            throw LineError("console takes an action, or a variable and its value: console NAME [VALUE]");
        step.kind = InputScriptStep::Kind::Console;
        step.object = tokens[1].text;
        if (step.object.empty()) throw LineError("console names no action or variable");
        // Kept apart from the text so that an empty value still counts as one: console NAME ""
        // sets the variable to an empty text, while console NAME runs an action.
        step.hasValue = arguments == 2;
        if (step.hasValue) step.text = tokens[2].text;
    } else {
        throw LineError("unknown command \"" + command + "\"");
    }
    return step;
}

}  // namespace input_script_detail

// The null folder is what makes Read refuse include lines, since there is no place to look for the
// other file.
InputScript InputScript::Parse(std::string_view text, std::string name) {
    return Read(text, std::move(name), nullptr, 0);
}

// The folder is handed over by pointer and used only during the call, so a local is enough. An
// error in reading the outermost file passes through as it is, without a line number.
InputScript InputScript::Load(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return Read(File::ReadAllText(file), file.string(), &folder, 0);
}

// Parses one script and the scripts it includes. `folder` is where include paths start, null when
// includes are refused; `depth` is 0 for the outermost script and grows by one with each include.
InputScript InputScript::Read(std::string_view text, std::string name, const std::filesystem::path* folder,
                              int depth) {
    using namespace input_script_detail;
    constexpr int kDeepest = 8;
    InputScript script;
    script._name = std::move(name);
    int lineNumber = 0;
    std::size_t start = 0;
    // The test includes the end of the text so that an empty text, or the rest after a final
    // newline, is read as one empty line, which adds no step.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Removes the carriage return of files with Windows line ends, which would otherwise stick
        // to the last word of the line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNumber;
        try {
            std::vector<Token> tokens = Tokenize(line);
            if (!tokens.empty() && !tokens[0].quoted && tokens[0].text == "include") {
                if (tokens.size() != 2) throw LineError("include takes one script: include FILE");
                if (folder == nullptr) throw LineError("include needs a script read from a file");
                // Depths 0 to 7 are the eight scripts allowed: an include at depth 7 would open a
                // ninth and is refused. This also ends a script that includes itself.
                if (depth + 1 >= kDeepest)
                    throw LineError("include goes deeper than " + std::to_string(kDeepest) + " scripts");
                // An absolute path in the script replaces the folder, by the rules of the path
                // operator.
                const std::filesystem::path file = *folder / tokens[1].text;
                std::string included;
                // A failed read becomes a LineError, so the message points to the include line
                // that asked for the file.
                try {
                    included = File::ReadAllText(file);
                } catch (const std::exception& e) {
                    throw LineError(std::string("include cannot read ") + file.string() + ": " + e.what());
                }
                // Includes inside the inner script start from its own folder, not from that of the
                // outer script.
                const std::filesystem::path innerFolder = file.parent_path();
                InputScript inner = Read(included, file.string(), &innerFolder, depth + 1);
                for (InputScriptStep& step : inner._steps) {
                    // Only steps that the inner script read itself have no file yet. When a
                    // includes b and b includes c, the steps of c were marked with c while b was
                    // read and keep that mark here.
                    if (step.file.empty()) step.file = inner._name;
                    script._steps.push_back(std::move(step));
                }
            } else if (!tokens.empty()) {
                InputScriptStep step = ParseLine(tokens);
                step.line = lineNumber;
                script._steps.push_back(std::move(step));
            }
        } catch (const LineError& e) {
            // A FormatException from an included script is not a LineError, so it passes this
            // handler unchanged and names the inner file and line.
            throw FormatException(script._name + ":" + std::to_string(lineNumber) + ": " + e.what());
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return script;
}

}  // namespace engine

#pragma once

#include <string>

namespace game {

class CheatsVariables;
class DevConsole;

// One console line of an input script: runs the console's action `name` (no value), or sets its
// variable `name` from the text `*value` (a number, true or false, or an enum member's name) as typing
// it into the console's field would, handlers included. Throws ArgumentException naming an action or a
// variable that does not exist, or a value the variable cannot take; errors of the action propagate.
void RunCheatsScriptCommand(DevConsole& console, CheatsVariables& variables, const std::string& name,
                            const std::string* value);

}  // namespace game

#pragma once

#include <string>

namespace engine {

// SIGINT and SIGTERM as a request to end the run the way closing the window does (the run loop stops,
// the program saves and exits 0). The first signal is only recorded; a second one, while the program
// is still ending, ends the process as the signal would by default.
class StopSignals {
public:
    // Installs the handlers for the process; calling it again changes nothing.
    static void Install();
    // The signal received since Install or Clear, or 0.
    static int Received();
    // Forgets a received signal and installs the handlers again (tests).
    static void Clear();
    // "SIGINT", "SIGTERM" or "signal N".
    static std::string Name(int signal);
};

}  // namespace engine

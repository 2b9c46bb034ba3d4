/*
 * Records SIGINT or SIGTERM in a flag for the program to poll, and does nothing else inside the
 * handler.
 */
#include "engine/platform/StopSignals.h"

#include <csignal>
#include <string>

namespace engine {
namespace {

// The language guarantees that a signal handler may write to this type.
volatile std::sig_atomic_t g_received = 0;
bool g_installed = false;

extern "C" void OnStopSignal(int signal) {
    g_received = signal;
}

void InstallHandlers() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler is used once: a second signal takes the default action.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

void StopSignals::Install() {
    if (g_installed) return;
    g_installed = true;
    InstallHandlers();
}

int StopSignals::Received() {
    return g_received;
}

void StopSignals::Clear() {
    g_received = 0;
    // SA_RESETHAND removed the handler when its signal arrived, so it is put back, but only if
    // Install was called before.
    if (g_installed) InstallHandlers();
}

std::string StopSignals::Name(int signal) {
    if (signal == SIGINT) return "SIGINT";
    if (signal == SIGTERM) return "SIGTERM";
    return "signal " + std::to_string(signal);
}

}  // namespace engine

/*
 * Reads the port and data folder from the command line, starts the server and blocks in Wait; bad
 * arguments exit with 2, a failed start with 1.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/tools/FakeGameServer/FakeGameServer.h"

// fake_game_server --port N --data DIR: serves the game server's calls on 127.0.0.1 until stopped.
int main(int argc, char** argv) {
    int port = 0;
    std::optional<std::filesystem::path> data;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (a == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else {
            std::fprintf(stderr, "usage: fake_game_server [--port N] [--data DIR]\n");
            return 2;
        }
    }
    // Checked before the cast below, which would turn 65536 into 0, the value for any free port.
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "fake_game_server: no port %d\n", port);
        return 2;
    }
    try {
        tools::FakeGameServer server(static_cast<std::uint16_t>(port), data);
        std::printf("fake_game_server: listening on %s\n", server.Address().c_str());
        // Wait blocks, so without the flush a program reading this output through a pipe might not
        // see the address.
        std::fflush(stdout);
        server.Wait();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fake_game_server: %s\n", e.what());
        return 1;
    }
    return 0;
}

#pragma once
// The shell's "open" action: opens a document, folder or URL with the
// desktop's default program by running `xdg-open target`. The target is
// passed as one argument of an argument vector, never through a shell, so
// spaces, ';', quotes or "$(...)" in it are plain characters.
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// Runs a program: argv[0] is looked up in PATH. Returns true when it started.
using TShellRunner = std::function<bool(const std::vector<std::string>& Argv)>;

// Opens Target ("https://...", a file or a folder). ShowCmd is the classic
// show command (0 hide ... 10 default); the desktop decides how the program
// shows, so it is not used. Returns false for an empty target, a target
// starting with '-' (it would read as an option) or when nothing started.
bool ShellOpen(const std::string& Target, int ShowCmd = 1);

// Replaces the runner (tests record the call); returns the previous one. An
// empty runner restores the default, which uses posix_spawnp.
TShellRunner SetShellRunner(TShellRunner Runner);
// The default runner, for wrapping.
bool SpawnDetached(const std::vector<std::string>& Argv);

}  // namespace velmora

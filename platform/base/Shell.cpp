#include "platform/base/Shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace velmora {

namespace {

TShellRunner& Runner() {
  static TShellRunner runner;
  return runner;
}

// Children are reaped whenever another one starts, so none stays a zombie
// for long and nothing blocks the GUI thread.
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

void ReapChildren() {
  auto& list = Children();
  for (size_t i = 0; i < list.size();) {
    int status;
    if (waitpid(list[i], &status, WNOHANG) != 0) {
      list.erase(list.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace

bool SpawnDetached(const std::vector<std::string>& Argv) {
  if (Argv.empty() || Argv[0].empty()) return false;
  ReapChildren();
  std::vector<char*> args;
  for (const std::string& a : Argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  Children().push_back(pid);
  return true;
}

TShellRunner SetShellRunner(TShellRunner NewRunner) {
  TShellRunner previous = std::move(Runner());
  Runner() = std::move(NewRunner);
  return previous;
}

bool ShellOpen(const std::string& Target, int ShowCmd) {
  (void)ShowCmd;
  // An argument starting with '-' would be read as an option of xdg-open.
  if (Target.empty() || Target[0] == '-') return false;
  std::vector<std::string> argv{"xdg-open", Target};
  if (Runner()) return Runner()(argv);
  return SpawnDetached(argv);
}

}  // namespace velmora

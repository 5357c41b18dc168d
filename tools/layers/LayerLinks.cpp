// The link edges: which library each layer folder declares, and which
// libraries each of them is linked to, read from the CMakeLists.txt files.
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/layers/LayerCheck.h"

namespace velmora::layers {

namespace fs = std::filesystem;

namespace {

// One argument of a CMake command and the line it stands on.
struct TArg {
  std::string Text;
  int Line = 0;
};

struct TCommand {
  std::string Name;  // lower case
  std::vector<TArg> Args;
};

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The commands of a CMake file with their arguments: enough of the language
// for the calls that declare and link libraries (comments, quoted arguments,
// nested parentheses; variables stay as written).
class TCMakeReader {
 public:
  explicit TCMakeReader(std::string text) : FText(std::move(text)) {}

  std::vector<TCommand> Commands() {
    std::vector<TCommand> out;
    while (SkipSpaceAndComments()) {
      const size_t start = FPos;
      while (FPos < FText.size() && IsNameChar(FText[FPos])) ++FPos;
      std::string name = FText.substr(start, FPos - start);
      SkipBlanks();
      if (name.empty() || FPos >= FText.size() || FText[FPos] != '(') {
        ++FPos;  // not a command: step over the character
        continue;
      }
      ++FPos;
      out.push_back({Lower(name), Arguments()});
    }
    return out;
  }

 private:
  // Moves to the next character that is neither blank nor in a comment;
  // false at the end.
  bool SkipSpaceAndComments() {
    while (FPos < FText.size()) {
      const char c = FText[FPos];
      if (c == '#') {
        while (FPos < FText.size() && FText[FPos] != '\n') ++FPos;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        Advance();
      } else {
        return true;
      }
    }
    return false;
  }
  void SkipBlanks() {
    while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t')) ++FPos;
  }
  void Advance() {
    if (FText[FPos] == '\n') ++FLine;
    ++FPos;
  }
  // The arguments up to the closing parenthesis of the command.
  std::vector<TArg> Arguments() {
    std::vector<TArg> args;
    int depth = 1;
    while (SkipSpaceAndComments()) {
      const char c = FText[FPos];
      if (c == ')' && --depth == 0) {
        ++FPos;
        break;
      }
      if (c == '(' || c == ')') {
        if (c == '(') ++depth;
        ++FPos;
        continue;
      }
      args.push_back(c == '"' ? Quoted() : Unquoted());
    }
    return args;
  }
  TArg Quoted() {
    TArg a{std::string(), FLine};
    Advance();
    while (FPos < FText.size() && FText[FPos] != '"') {
      if (FText[FPos] == '\\' && FPos + 1 < FText.size()) Advance();
      a.Text += FText[FPos];
      Advance();
    }
    if (FPos < FText.size()) ++FPos;
    return a;
  }
  TArg Unquoted() {
    TArg a{std::string(), FLine};
    while (FPos < FText.size()) {
      const char c = FText[FPos];
      if (std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == '#' || c == '"') break;
      a.Text += c;
      ++FPos;
    }
    return a;
  }

  std::string FText;
  size_t FPos = 0;
  int FLine = 1;
};

// A CMakeLists.txt, read into commands.
struct TListFile {
  std::string Path;  // relative to the root
  int Layer = 0;     // of its folder
  std::vector<TCommand> Commands;
};

std::vector<TListFile> ReadListFiles(const fs::path& root, const TLayerGraph& graph) {
  std::vector<TListFile> files;
  std::error_code ec;
  auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
  for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path& p = it->path();
    // Build trees (they hold a CMakeCache.txt) and hidden folders hold
    // copies and generated files, not the project's own lists.
    if (it->is_directory() &&
        (p.filename().string().starts_with(".") || fs::exists(p / "CMakeCache.txt", ec))) {
      it.disable_recursion_pending();
      continue;
    }
    if (p.filename() != "CMakeLists.txt") continue;
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    const std::string rel = p.lexically_relative(root).generic_string();
    const std::string folder = p.parent_path().lexically_relative(root).generic_string();
    files.push_back({rel, LayerOfPath(graph, folder), TCMakeReader(text.str()).Commands()});
  }
  return files;
}

// The libraries the files declare, by name (aliases included), each with
// the layer of the folder that declares it.
std::map<std::string, int> DeclaredLibraries(const std::vector<TListFile>& files) {
  std::map<std::string, int> libs;
  for (const TListFile& f : files)
    for (const TCommand& c : f.Commands) {
      if (c.Args.empty()) continue;
      if (c.Name == "velmora_add_library") {
        libs[c.Args[0].Text] = f.Layer;
        libs["Velmora::" + c.Args[0].Text] = f.Layer;
      } else if (c.Name == "add_library") {
        libs.emplace(c.Args[0].Text, f.Layer);
      }
    }
  // An alias lives where its library does.
  for (const TListFile& f : files)
    for (const TCommand& c : f.Commands)
      if (c.Name == "add_library" && c.Args.size() >= 3 && c.Args[1].Text == "ALIAS") {
        auto target = libs.find(c.Args[2].Text);
        if (target != libs.end()) libs[c.Args[0].Text] = target->second;
      }
  return libs;
}

bool IsKeyword(const std::string& s) {
  static const char* const kKeywords[] = {"PUBLIC",      "PRIVATE",      "INTERFACE",
                                          "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES",
                                          "DEPS",        "PRIVATE_DEPS"};
  for (const char* k : kKeywords)
    if (s == k) return true;
  return false;
}

// The library that a command links and the arguments naming what it links.
bool LinkCall(const TCommand& c, std::string& library, std::vector<TArg>& linked) {
  if (c.Args.empty()) return false;
  if (c.Name == "target_link_libraries") {
    linked.assign(c.Args.begin() + 1, c.Args.end());
  } else if (c.Name == "velmora_add_library") {
    linked.clear();
    bool inDeps = false;
    for (size_t i = 1; i < c.Args.size(); ++i) {
      const std::string& a = c.Args[i].Text;
      if (a == "DEPS" || a == "PRIVATE_DEPS")
        inDeps = true;
      else if (inDeps)
        linked.push_back(c.Args[i]);
    }
  } else {
    return false;
  }
  library = c.Args[0].Text;
  return true;
}

}  // namespace

void ReadLinks(const fs::path& root, TLayerGraph& graph) {
  const std::vector<TListFile> files = ReadListFiles(root, graph);
  const std::map<std::string, int> libs = DeclaredLibraries(files);
  for (const TListFile& f : files)
    for (const TCommand& c : f.Commands) {
      std::string library;
      std::vector<TArg> linked;
      if (!LinkCall(c, library, linked)) continue;
      const auto from = libs.find(library);
      if (from == libs.end() || from->second == graph.Above()) continue;  // not a layer library
      for (const TArg& a : linked) {
        if (IsKeyword(a.Text)) continue;
        const auto to = libs.find(a.Text);
        if (to == libs.end() || to->second == from->second) continue;  // outside the tree, or the same layer
        graph.Edges.push_back({TEdge::Link, f.Path, a.Line, from->second, to->second, a.Text});
      }
    }
}

}  // namespace velmora::layers

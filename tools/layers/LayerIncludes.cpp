// The include edges: every #include of every source file in a layer folder.
#include <fstream>
#include <optional>

#include "tools/layers/LayerCheck.h"

namespace velmora::layers {

namespace fs = std::filesystem;

namespace {

bool IsSource(const fs::path& p) {
  static const char* const kExtensions[] = {".h", ".hpp", ".hh", ".inl", ".cpp", ".cc", ".cxx", ".c"};
  const std::string ext = p.extension().string();
  for (const char* e : kExtensions)
    if (ext == e) return true;
  return false;
}

// The header named by an include line, and whether it was quoted.
struct TInclude {
  std::string Name;
  bool Quoted = false;
};

std::optional<TInclude> ParseInclude(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return std::nullopt;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return std::nullopt;
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return std::nullopt;
  const char close = line[i] == '"' ? '"' : '>';
  const size_t end = line.find(close, i + 1);
  if (end == std::string::npos) return std::nullopt;
  return TInclude{line.substr(i + 1, end - i - 1), close == '"'};
}

std::string Relative(const fs::path& root, const fs::path& p) {
  return p.lexically_normal().lexically_relative(root).generic_string();
}

// Where an include leads, relative to the root; empty when it leads outside
// the tree (a system or library header, or a file the build generates). A
// quoted name is first looked up beside the including file, as the compiler
// does; any name is then taken from the root, the one include folder of the
// pack.
std::string Resolve(const fs::path& root, const fs::path& includer, const TInclude& inc) {
  std::error_code ec;
  if (inc.Quoted) {
    const fs::path beside = includer.parent_path() / inc.Name;
    if (fs::is_regular_file(beside, ec)) return Relative(root, beside);
  }
  if (fs::is_regular_file(root / inc.Name, ec)) return Relative(root, root / inc.Name);
  return {};
}

void ReadFile(const fs::path& root, const fs::path& file, int layer, TLayerGraph& graph) {
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const std::optional<TInclude> inc = ParseInclude(line);
    if (!inc) continue;
    const std::string target = Resolve(root, file, *inc);
    if (target.empty()) continue;
    const int to = LayerOfPath(graph, target);
    if (to != layer) graph.Edges.push_back({TEdge::Include, Relative(root, file), n, layer, to, inc->Name});
  }
}

}  // namespace

void ReadIncludes(const fs::path& root, TLayerGraph& graph) {
  for (int layer = 0; layer < int(graph.Layers.size()); ++layer) {
    const fs::path folder = root / graph.Layers[size_t(layer)];
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      // A file of a layer nested in this folder is read with that layer.
      if (LayerOfPath(graph, Relative(root, entry.path())) != layer) continue;
      ReadFile(root, entry.path(), layer, graph);
    }
  }
}

}  // namespace velmora::layers

// The layer graph: which layer a path lies in, the report of the edges that
// point up, the picture of the graph and the command line.
#include "tools/layers/LayerCheck.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <tuple>

namespace velmora::layers {

std::string TLayerGraph::NameOf(int layer) const {
  return layer >= 0 && layer < Above() ? Layers[size_t(layer)] : std::string("(above the layers)");
}

int LayerOfPath(const TLayerGraph& graph, const std::string& path) {
  int best = graph.Above();
  size_t bestLength = 0;
  for (int i = 0; i < int(graph.Layers.size()); ++i) {
    const std::string& l = graph.Layers[size_t(i)];
    const bool inside = path == l || (path.size() > l.size() && path.starts_with(l) && path[l.size()] == '/');
    if (inside && l.size() > bestLength) best = i, bestLength = l.size();
  }
  return best;
}

TLayerGraph ReadLayerGraph(const std::filesystem::path& root, const std::vector<std::string>& layers) {
  TLayerGraph graph;
  graph.Layers = layers;
  ReadIncludes(root, graph);
  ReadLinks(root, graph);
  // Directory order differs between file systems; reports should not.
  std::sort(graph.Edges.begin(), graph.Edges.end(), [](const TEdge& a, const TEdge& b) {
    return std::tie(a.File, a.Line, a.Target) < std::tie(b.File, b.Line, b.Target);
  });
  return graph;
}

void ReportUpEdges(const TLayerGraph& graph, std::ostream& out) {
  for (const TEdge& e : graph.Edges) {
    if (!graph.PointsUp(e)) continue;
    out << e.File << ':' << e.Line << ": " << graph.NameOf(e.From)
        << (e.Kind == TEdge::Include ? " includes \"" + e.Target + "\"" : " links " + e.Target);
    if (e.To == graph.Above())
      out << ", which lies above every layer\n";
    else
      out << " of " << graph.NameOf(e.To) << ", a layer above it\n";
  }
}

namespace {

// The layers that `layer` reaches by edges of one kind, nearest first.
std::string Targets(const TLayerGraph& graph, int layer, TEdge::TKind kind) {
  std::set<int, std::greater<int>> to;
  for (const TEdge& e : graph.Edges)
    if (e.From == layer && e.Kind == kind) to.insert(e.To);
  std::string s;
  for (int t : to) s += (s.empty() ? "" : ", ") + graph.NameOf(t) + (t > layer ? " (UP)" : "");
  return s.empty() ? "-" : s;
}

}  // namespace

void DrawLayerGraph(const TLayerGraph& graph, std::ostream& out) {
  for (int layer = graph.Above() - 1; layer >= 0; --layer) {
    out << graph.NameOf(layer) << '\n';
    out << "  includes  " << Targets(graph, layer, TEdge::Include) << '\n';
    out << "  links     " << Targets(graph, layer, TEdge::Link) << '\n';
  }
}

int RunLayerCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> rest = args;
  const bool graph = !rest.empty() && rest.front() == "--graph";
  if (graph) rest.erase(rest.begin());
  std::error_code ec;
  if (rest.size() < 2 || !std::filesystem::is_directory(rest.front(), ec)) {
    err << "usage: velmora-layers [--graph] ROOT LAYER...   (layers bottom up)\n";
    return 2;
  }
  const TLayerGraph g = ReadLayerGraph(rest.front(), std::vector<std::string>(rest.begin() + 1, rest.end()));
  if (graph) DrawLayerGraph(g, out);
  const auto up =
      std::count_if(g.Edges.begin(), g.Edges.end(), [&](const TEdge& e) { return g.PointsUp(e); });
  if (up == 0) {
    out << "velmora-layers: " << g.Edges.size() << " edges between layers, none points up\n";
    return 0;
  }
  ReportUpEdges(g, err);
  err << "velmora-layers: " << up << " edges point up\n";
  return 1;
}

}  // namespace velmora::layers

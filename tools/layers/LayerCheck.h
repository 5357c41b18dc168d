#pragma once
// velmora-layers: checks that every dependency between the layer folders
// points down.
//
//   velmora-layers [--graph] ROOT LAYER...
//
// The layers are source folders named bottom up (the build passes its own
// list, VELMORA_LAYERS of the root CMakeLists.txt); a layer may use only the
// layers before it. Every other folder of the tree (tools, tests, demo, ...)
// counts as above all of them. Two kinds of edge are read:
//   - the #include lines of every source file in a layer folder;
//   - the link dependencies between layer libraries, from the
//     velmora_add_library, add_library and target_link_libraries calls of
//     every CMakeLists.txt in the tree (build trees left out).
// Each edge that points up is reported with its file and line; --graph also
// prints the layer graph found.
//
// The tool needs only the C++ library, so it builds before and apart from
// the pack.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace velmora::layers {

// One dependency of a layer on another, where it was written.
struct TEdge {
  enum TKind { Include, Link } Kind = Include;
  std::string File;  // relative to the root, '/'-separated
  int Line = 0;
  int From = 0;  // layer indexes; the number of layers means "above every layer"
  int To = 0;
  std::string Target;  // the header as written, or the library linked
};

struct TLayerGraph {
  std::vector<std::string> Layers;  // bottom up
  std::vector<TEdge> Edges;         // every edge between two different layers
  // The index standing for the folders above every layer.
  int Above() const { return int(Layers.size()); }
  std::string NameOf(int layer) const;
  bool PointsUp(const TEdge& e) const { return e.To > e.From; }
};

// The layer a path (relative to the root, '/'-separated) lies in: the
// longest layer folder that contains it; Above() for any other path.
int LayerOfPath(const TLayerGraph& graph, const std::string& path);

// Reads the includes of the layer folders below root.
void ReadIncludes(const std::filesystem::path& root, TLayerGraph& graph);
// Reads the link dependencies between the layer libraries below root.
void ReadLinks(const std::filesystem::path& root, TLayerGraph& graph);
// Both, for the layers given bottom up.
TLayerGraph ReadLayerGraph(const std::filesystem::path& root, const std::vector<std::string>& layers);

// "file:line: ..." for every edge that points up, one a line.
void ReportUpEdges(const TLayerGraph& graph, std::ostream& out);
// The layers top down, each with the layers it includes from and links to.
void DrawLayerGraph(const TLayerGraph& graph, std::ostream& out);

// The command line (arguments without the program name); the exit status:
// 0 when no edge points up, 1 when one does, 2 for a bad command line.
int RunLayerCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmora::layers

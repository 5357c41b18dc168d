// velmora-layers: a small tree of three layers passes; each kind of edge
// that points up, planted in it, fails with its file and line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "../skin/SkinTestUtil.h"
#include "tools/layers/LayerCheck.h"

namespace velmora::test {

namespace {

using layers::RunLayerCheck;

// Three layers bottom up, "p/low", "p/mid" and "top", each a library of its
// own linked to the one below, and a folder "tests" above them all.
void WriteCleanTree(const TScratchFolder& tree) {
  tree.Write("CMakeLists.txt",
             "add_library(pack INTERFACE)\ntarget_link_libraries(pack INTERFACE lib_top)\n");
  tree.Write("p/low/CMakeLists.txt", "velmora_add_library(lib_low)\n");
  tree.Write("p/low/Low.h", "#pragma once\n#include <vector>\n");
  tree.Write("p/low/Low.cpp", "#include \"p/low/Low.h\"\n#include \"Low_p.h\"\n");
  tree.Write("p/low/Low_p.h", "#pragma once\n");
  tree.Write("p/mid/CMakeLists.txt",
             "# target_link_libraries(lib_low PUBLIC lib_mid) stays a comment\n"
             "velmora_add_library(lib_mid DEPS lib_low\n  PRIVATE_DEPS Threads::Threads)\n");
  tree.Write("p/mid/Mid.h", "#pragma once\n");
  tree.Write("p/mid/Mid.cpp", "// #include \"top/Top.h\" is a comment\n#include \"p/low/Low.h\"\n");
  tree.Write("top/CMakeLists.txt",
             "add_library(lib_top STATIC Top.cpp)\nadd_library(Pack::top ALIAS lib_top)\n"
             "target_link_libraries(lib_top PUBLIC lib_mid)\n");
  tree.Write("top/Top.h", "#pragma once\n");
  tree.Write("top/Top.cpp", "#include \"top/Top.h\"\n#include \"p/mid/Mid.h\"\n#include \"generated.h\"\n");
  tree.Write("tests/CMakeLists.txt", "target_link_libraries(a_test PRIVATE lib_top)\n");
  tree.Write("tests/Helper.h", "#pragma once\n");
  // A build tree inside the source tree holds copies that are not read.
  tree.Write("build/debug/CMakeCache.txt", "");
  tree.Write("build/debug/p/CMakeLists.txt", "target_link_libraries(lib_low PUBLIC lib_top)\n");
}

int Check(const TScratchFolder& tree, std::string* report = nullptr, bool graph = false) {
  std::vector<std::string> args = {tree.Path(), "p/low", "p/mid", "top"};
  if (graph) args.insert(args.begin(), "--graph");
  std::ostringstream out, err;
  const int rc = RunLayerCheck(args, out, err);
  if (report) *report = out.str() + err.str();
  return rc;
}

TEST(LayerCheck, TheCleanTreePassesAndItsGraphShowsEveryEdgeFound) {
  TScratchFolder tree;
  WriteCleanTree(tree);
  std::string report;
  ASSERT_EQ(Check(tree, &report, true), 0) << report;
  EXPECT_NE(report.find("top\n  includes  p/mid\n  links     p/mid\n"), std::string::npos) << report;
  EXPECT_NE(report.find("p/mid\n  includes  p/low\n  links     p/low\n"), std::string::npos) << report;
  EXPECT_NE(report.find("p/low\n  includes  -\n  links     -\n"), std::string::npos) << report;
  EXPECT_NE(report.find("4 edges between layers, none points up"), std::string::npos) << report;
}

// Each planted file adds one edge that points up, reported where it stands.
TEST(LayerCheck, APlantedBackEdgeFailsNamingFileAndLine) {
  const struct {
    const char* File;
    const char* Text;
    const char* Expected;
  } cases[] = {
      {"p/low/Back.cpp", "#include <string>\n\n  #  include \"p/mid/Mid.h\"\n",
       "p/low/Back.cpp:3: p/low includes \"p/mid/Mid.h\" of p/mid, a layer above it"},
      {"p/low/Beside.cpp", "#include \"../mid/Mid.cpp\"\n",
       "p/low/Beside.cpp:1: p/low includes \"../mid/Mid.cpp\" of p/mid, a layer above it"},
      {"top/Test.cpp", "#include \"top/Top.h\"\n#include \"tests/Helper.h\"\n",
       "top/Test.cpp:2: top includes \"tests/Helper.h\", which lies above every layer"},
      {"top/CMakeLists.txt",
       "add_library(lib_top STATIC Top.cpp)\nadd_library(Pack::top ALIAS lib_top)\n"
       "target_link_libraries(lib_mid\n  PUBLIC\n    Pack::top)\n",
       "top/CMakeLists.txt:5: p/mid links Pack::top of top, a layer above it"},
      {"p/low/CMakeLists.txt", "velmora_add_library(lib_low DEPS lib_mid)\n",
       "p/low/CMakeLists.txt:1: p/low links lib_mid of p/mid, a layer above it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    TScratchFolder tree;
    WriteCleanTree(tree);
    tree.Write(c.File, c.Text);
    std::string report;
    EXPECT_EQ(Check(tree, &report), 1);
    EXPECT_NE(report.find(c.Expected), std::string::npos) << report;
    EXPECT_NE(report.find("1 edges point up"), std::string::npos) << report;
  }
}

TEST(LayerCheck, TheGraphMarksTheEdgesThatPointUp) {
  TScratchFolder tree;
  WriteCleanTree(tree);
  tree.Write("p/mid/Up.cpp", "#include \"top/Top.h\"\n");
  std::string report;
  EXPECT_EQ(Check(tree, &report, true), 1);
  EXPECT_NE(report.find("p/mid\n  includes  top (UP), p/low\n"), std::string::npos) << report;
}

TEST(LayerCheck, ABadCommandLineIsAUsageError) {
  std::ostringstream out, err;
  EXPECT_EQ(RunLayerCheck({}, out, err), 2);
  EXPECT_EQ(RunLayerCheck({"/no/such/folder", "core"}, out, err), 2);
  EXPECT_NE(err.str().find("usage: velmora-layers"), std::string::npos);
}

// The picture of docs/architecture.md is what the check finds in this tree.
TEST(LayerCheckDocs, TheArchitectureShowsTheLayerGraph) {
  std::istringstream words(VELMORA_LAYERS);
  std::vector<std::string> order{std::istream_iterator<std::string>(words), {}};
  std::ostringstream drawn;
  layers::DrawLayerGraph(layers::ReadLayerGraph(VELMORA_SOURCE_DIR, order), drawn);
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/docs/architecture.md");
  const std::string doc((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(doc.find("```\n" + drawn.str() + "```\n"), std::string::npos)
      << "put this graph (ctest -R layers -V prints it) into docs/architecture.md:\n"
      << drawn.str();
}

}  // namespace

}  // namespace velmora::test

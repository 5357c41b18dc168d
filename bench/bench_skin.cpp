// Loading the largest shipped skin through the manager (SkinName assignment,
// no controls) against decoding its image files alone. Goal: the load takes
// at most 1.5 times the decoding; the ratio is printed as a counter. The
// loads are first loads: what the loader keeps of files it has read before
// is forgotten ahead of each (a reload of the same files is measured apart).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qSkinFolders.h"
#include "skin/qSkinManager.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

const fs::path& SkinsFolder() {
  static const fs::path folder = fs::path(__FILE__).parent_path().parent_path() / "skins";
  return folder;
}

// The shipped skin with the most bytes of images.
std::string LargestSkin() {
  std::string best;
  uintmax_t bestSize = 0;
  for (const auto& skin : fs::directory_iterator(SkinsFolder())) {
    uintmax_t size = 0;
    for (const auto& f : fs::directory_iterator(skin.path())) size += f.file_size();
    if (size > bestSize) bestSize = size, best = skin.path().filename().string();
  }
  return best;
}

struct TFixture {
  THeadlessSession Session;
  std::string Name = LargestSkin();
  TqSkinManager* Manager = new TqSkinManager(nullptr);
  std::vector<fs::path> Images;
  TFixture() {
    for (const auto& f : fs::directory_iterator(SkinsFolder() / Name))
      if (f.path().extension() != ".dat") Images.push_back(f.path());
  }
  ~TFixture() { delete Manager; }

  void Load() {
    Manager->SetSkinName("");
    Manager->SetSkinDirectory(SkinsFolder().string());
    Manager->SetSkinName(Name);
  }
  void Decode() {
    for (const fs::path& p : Images) {
      const auto bytes = ReadFileBytes(p.string());
      if (p.extension() == ".bmp") {
        TBitmap bmp;
        bmp.LoadFromBytes(bytes, p.string());
        benchmark::DoNotOptimize(bmp.Width());
      } else {
        TJPEGImage img;
        img.LoadFromBytes(bytes, p.string());
        benchmark::DoNotOptimize(img.Width());
      }
    }
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void BM_LoadLargestSkin(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ForgetKeptSkinFiles();
    state.ResumeTiming();
    Fixture().Load();
  }
  state.SetLabel(Fixture().Name);
}
BENCHMARK(BM_LoadLargestSkin)->Unit(benchmark::kMicrosecond);

// The same files loaded again: pictures and option text read before are
// taken as they were.
void BM_ReloadLargestSkin(benchmark::State& state) {
  Fixture().Load();
  for (auto _ : state) Fixture().Load();
  state.SetLabel(Fixture().Name);
}
BENCHMARK(BM_ReloadLargestSkin)->Unit(benchmark::kMicrosecond);

void BM_DecodeItsImages(benchmark::State& state) {
  for (auto _ : state) Fixture().Decode();
  state.SetLabel(Fixture().Name);
}
BENCHMARK(BM_DecodeItsImages)->Unit(benchmark::kMicrosecond);

// Both, alternately, so the ratio compares like with like.
void BM_LoadOverDecodeRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration load{}, decode{};
  for (auto _ : state) {
    ForgetKeptSkinFiles();
    const auto t0 = Clock::now();
    Fixture().Load();
    const auto t1 = Clock::now();
    Fixture().Decode();
    load += t1 - t0;
    decode += Clock::now() - t1;
  }
  const double ratio = decode.count() > 0 ? double(load.count()) / double(decode.count()) : 0;
  state.counters["ratio"] = ratio;
  state.counters["goal"] = 1.5;
  state.SetLabel(ratio <= 1.5 ? "within goal" : "OVER GOAL");
}
BENCHMARK(BM_LoadOverDecodeRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace velmora

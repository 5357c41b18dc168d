// Loading skins and reading option files.
//
// The largest shipped skin through the manager (SkinName assignment, no
// controls) against decoding its image files alone: the load should take at
// most 1.5 times the decoding ("ratio").
//
// Option files of 1, 10 and 50 MB, one section of 100,000 keys and a chain
// of 10,000 sections, each made once in a scratch folder: read by the INI
// reader, by the loader (reader, index and every general row) and by the
// skin checker, against reading the bytes and splitting the lines alone.
// Goals: 50 MB read in under 1 s and within 3 times the bytes-and-lines
// time; the time per MB within 1.3 times from 1 MB to 50 MB ("us_per_MB");
// the deep chain under 50 ms for the loader and for check.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qSkinFolders.h"
#include "skin/qSkinKeys.h"
#include "skin/qSkinManager.h"
#if VELMORA_BENCH_CHECK
#include "tools/velmora-skin/SkinCheck.h"
#endif

namespace velmora {

namespace {

namespace fs = std::filesystem;

const fs::path& SkinsFolder() {
  static const fs::path folder = fs::path(VELMORA_SOURCE_DIR) / "skins";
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
  for (auto _ : state) Fixture().Load();
  state.SetLabel(Fixture().Name);
}
BENCHMARK(BM_LoadLargestSkin)->Unit(benchmark::kMicrosecond);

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

// ---- option files

// Skin folders with made-up option files, made on first use and removed at
// exit.
class TOptionFiles {
 public:
  TOptionFiles() : FRoot(fs::temp_directory_path() / ("velmora-bench-skin-" + std::to_string(::getpid()))) {
    fs::create_directories(FRoot);
  }
  ~TOptionFiles() { fs::remove_all(FRoot); }

  // A skin of about `mb` MB: sections of every table key, each fifth
  // section inheriting from the one before.
  const std::string& OfSize(int mb) {
    std::string& folder = FFolders["mb" + std::to_string(mb)];
    if (!folder.empty()) return folder;
    std::string text;
    const size_t target = size_t(mb) * 1000 * 1000;
    for (int s = 0; text.size() < target; ++s) {
      text += "[Section" + std::to_string(s) + "]\r\n";
      if (s % 5 != 0) text += "ParentClassName=Section" + std::to_string(s - 1) + "\r\n";
      int i = 0;
      for (const TqSkinKey& k : SkinKeyTable()) {
        if (k.Form == skfSection || (s + i++) % 3 == 0) continue;
        text += std::string(k.Key) + "=" +
                (k.Form == skfBool       ? "TRUE"
                 : k.Form == skfGradient ? "255;65280;50;0;0"
                                         : std::to_string(s % 97)) +
                "\r\n";
      }
    }
    return folder = Write("mb" + std::to_string(mb), text);
  }
  const std::string& WideSection() {
    std::string& folder = FFolders["wide"];
    if (!folder.empty()) return folder;
    std::string text = "[TqButton]\n";
    for (int k = 0; k < 100000; ++k) text += "Key" + std::to_string(k) + "=" + std::to_string(k) + "\n";
    return folder = Write("wide", text);
  }
  // Section i names section i + 1 as its parent; only the last has values.
  const std::string& DeepChain() {
    std::string& folder = FFolders["deep"];
    if (!folder.empty()) return folder;
    std::string text;
    const int depth = 10000;
    for (int s = 0; s < depth; ++s) {
      text += "[Level" + std::to_string(s) + "]\n";
      if (s + 1 < depth) text += "ParentClassName=Level" + std::to_string(s + 1) + "\n";
    }
    text += "PaintingColor=255\nShadowEnabled=TRUE\nGradientData=255;65280;50;0;0\n";
    return folder = Write("deep", text);
  }

 private:
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path folder = FRoot / name;
    fs::create_directories(folder);
    WriteFileBytes((folder / "Options.dat").string(), text.data(), text.size());
    return folder.string();
  }
  fs::path FRoot;
  std::map<std::string, std::string> FFolders;
};

TOptionFiles& OptionFiles() {
  static TOptionFiles files;
  return files;
}

std::string OptionFileOf(const std::string& folder) {
  return folder + "/Options.dat";
}

void PerMegabyte(benchmark::State& state, const std::string& file) {
  const double mb = double(FileSize(file)) / 1e6;
  state.counters["MB"] = mb;
  state.counters["us_per_MB"] = benchmark::Counter(
      mb * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What any reader must do: the bytes, and the lines found.
void BM_BytesAndLines(benchmark::State& state) {
  const std::string file = OptionFileOf(OptionFiles().OfSize(int(state.range(0))));
  for (auto _ : state) {
    const std::vector<uint8_t> bytes = ReadFileBytes(file, TMemIniFile::MaxFileSize);
    std::vector<std::string_view> lines;
    const char* p = reinterpret_cast<const char*>(bytes.data());
    const char* end = p + bytes.size();
    while (p < end) {
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
      if (!nl) nl = end;
      lines.emplace_back(p, size_t(nl - p));
      p = nl + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  PerMegabyte(state, file);
}
BENCHMARK(BM_BytesAndLines)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ReadOptionFile(benchmark::State& state) {
  const std::string file = OptionFileOf(OptionFiles().OfSize(int(state.range(0))));
  for (auto _ : state) {
    TMemIniFile ini(file);
    benchmark::DoNotOptimize(ini.SectionCount());
  }
  PerMegabyte(state, file);
}
BENCHMARK(BM_ReadOptionFile)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// The loader's part of a skin switch: the file, its index and every row of
// the general table with inheritance (no images).
void LoadGenerals(const std::string& folder) {
  TMemIniFile ini(OptionFileOf(folder));
  const TqOptionIndex index(ini);
  TqGeneralDataArray rows;
  LoadFolderGenerals(index, rows);
  benchmark::DoNotOptimize(rows.data());
}

void BM_LoadOptionFile(benchmark::State& state) {
  const std::string& folder = OptionFiles().OfSize(int(state.range(0)));
  for (auto _ : state) LoadGenerals(folder);
  PerMegabyte(state, OptionFileOf(folder));
}
BENCHMARK(BM_LoadOptionFile)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ReadSectionOf100000Keys(benchmark::State& state) {
  const std::string file = OptionFileOf(OptionFiles().WideSection());
  for (auto _ : state) {
    TMemIniFile ini(file);
    benchmark::DoNotOptimize(ini.KeyCount(0));
  }
}
BENCHMARK(BM_ReadSectionOf100000Keys)->Unit(benchmark::kMillisecond);

void BM_LoadChain10000Deep(benchmark::State& state) {
  const std::string& folder = OptionFiles().DeepChain();
  for (auto _ : state) LoadGenerals(folder);
}
BENCHMARK(BM_LoadChain10000Deep)->Unit(benchmark::kMillisecond);

#if VELMORA_BENCH_CHECK
void BM_CheckChain10000Deep(benchmark::State& state) {
  const std::string& folder = OptionFiles().DeepChain();
  for (auto _ : state) benchmark::DoNotOptimize(CheckSkinFolder(folder).size());
}
BENCHMARK(BM_CheckChain10000Deep)->Unit(benchmark::kMillisecond);

void BM_CheckOptionFile(benchmark::State& state) {
  const std::string& folder = OptionFiles().OfSize(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CheckSkinFolder(folder).size());
  PerMegabyte(state, OptionFileOf(folder));
}
BENCHMARK(BM_CheckOptionFile)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

}  // namespace velmora

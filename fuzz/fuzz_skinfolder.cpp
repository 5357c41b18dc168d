// Path resolution and file reading of a skin folder: the input is the
// folder's Options.dat, and the folder (made once in a scratch folder)
// holds real images beside a link out of it, a link to its parent, a link
// to itself, a named pipe, a link to a device, a folder named like an image
// and a link that leads nowhere. Loading as packing does (absolute paths
// outside the folder left out) must never open or list anything outside
// the folder, never block, and never crash; the pictures stay within a
// small budget.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qSkinFolders.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  WriteFileBytes(path.string(), bytes.data(), bytes.size());
}

std::vector<uint8_t> Picture(int w, int h, bool jpeg) {
  TRgbImage image;
  image.Width = w;
  image.Height = h;
  image.Pixels.assign(image.RowBytes() * size_t(h), 90);
  return jpeg ? EncodeJpeg(image, 80) : EncodeBmp24(image);
}

struct TSkinFolder {
  fs::path Root = fs::temp_directory_path() / ("velmora-fuzz-skin-" + std::to_string(::getpid()));
  std::string Skin, Real;
  TSkinFolder() {
    fs::remove_all(Root);
    fs::create_directories(Root / "skin" / "Sub");
    fs::create_directories(Root / "skin" / "folder.bmp");
    fs::create_directories(Root / "outside");
    const fs::path skin = Root / "skin";
    Write(skin / "a.bmp", Picture(9, 6, false));
    Write(skin / "Sub" / "Btn.BMP", Picture(27, 16, false));
    Write(skin / "b.jpg", Picture(16, 8, true));
    Write(Root / "outside" / "secret.bmp", Picture(3, 2, false));
    fs::create_symlink(Root / "outside" / "secret.bmp", skin / "out.bmp");
    fs::create_symlink("..", skin / "updir");
    fs::create_symlink(".", skin / "self");
    fs::create_symlink("Sub", skin / "inside");
    fs::create_symlink("/dev/zero", skin / "dev.bmp");
    fs::create_symlink("nowhere.bmp", skin / "dangling.bmp");
    ::mkfifo((skin / "pipe.bmp").c_str(), 0600);
    Skin = skin.string() + "/";
    Real = RealPath(Skin);
  }
  ~TSkinFolder() { fs::remove_all(Root); }
};

const TSkinFolder& Folder() {
  static const TSkinFolder folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TSkinFolder& folder = Folder();
  TMemIniFile ini;
  ini.LoadFromText(std::string(reinterpret_cast<const char*>(data), size));
  TFileAccessHook previous = SetFileAccessHook([&](TFileAccess, const std::string& path) {
    if (!IsWithinFolder(folder.Real, path)) {
      std::fprintf(stderr, "opened outside the skin folder: %s\n", path.c_str());
      std::abort();
    }
  });
  try {
    const TqOptionIndex index(ini);
    TqPictureBudget budget{int64_t(1) << 20};
    TqImageLoadOptions options;
    options.Budget = &budget;
    options.OutsideFolder = false;
    TqMaskArray masks;
    TqPatternArray patterns;
    LoadFolderMasks(index, folder.Skin, masks, options);
    LoadFolderPatterns(index, folder.Skin, patterns, options);
    if (budget.Used > budget.Limit) std::abort();
  } catch (const Exception&) {
    // A clear refusal is a fine answer.
  }
  SetFileAccessHook(std::move(previous));
  return 0;
}

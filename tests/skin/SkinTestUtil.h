/*
 * Gives the skin tests a private directory on disk and the bytes of small images to put there. A
 * test creates the folder object, encodes pictures with the byte builders and passes them to the
 * write method, which creates parent folders as needed. The object then hands out its path for the
 * code under test, and its destructor deletes the whole tree.
 */
#pragma once
// Helpers of the skin tests: scratch skin folders with real image files.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/TJPEGImage.h"

namespace velmora::test {

// A scratch folder, removed with the object.
class TScratchFolder {
 public:
  TScratchFolder() {
    static int counter = 0;
    // Process id and counter together keep apart the folders of parallel test processes and of
    // several objects in one process.
    FRoot = std::filesystem::temp_directory_path() /
            ("velmora-skin-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Process ids are reused, so leftovers of a crashed run are cleared first.
    std::filesystem::remove_all(FRoot);
    std::filesystem::create_directories(FRoot);
  }
  ~TScratchFolder() { std::filesystem::remove_all(FRoot); }
  // A copy would delete the same folder a second time.
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // The folder's path, ending with '/'.
  std::string Path() const { return FRoot.string() + "/"; }
  std::string PathOf(const std::string& relative) const { return Path() + relative; }

  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    const auto path = FRoot / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Write(const std::string& relative, const std::string& text) const {
    Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
  }
  void MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(FRoot / relative);
  }

 private:
  std::filesystem::path FRoot;
};

// A w x h BMP file filled with one colour (B, G, R bytes).
inline std::vector<uint8_t> BmpBytes(int w, int h, uint8_t b = 10, uint8_t g = 20, uint8_t r = 30) {
  TRgbImage image;
  image.Width = w;
  image.Height = h;
  image.Pixels.resize(image.RowBytes() * static_cast<size_t>(h));
  // Written as i + 2 < size, the condition also holds up for an empty image, where size() - 2
  // would wrap around.
  for (size_t i = 0; i + 2 < image.Pixels.size(); i += 3) {
    image.Pixels[i] = b;
    image.Pixels[i + 1] = g;
    image.Pixels[i + 2] = r;
  }
  return EncodeBmp24(image);
}

inline std::vector<uint8_t> JpegBytes(int w, int h) {
  TRgbImage image;
  image.Width = w;
  image.Height = h;
  image.Pixels.assign(image.RowBytes() * static_cast<size_t>(h), 128);
  return EncodeJpeg(image, 90);
}

}  // namespace velmora::test

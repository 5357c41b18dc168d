#pragma once
// The shipped skins, generated: each look is a few colours and shapes, drawn
// into its BMP and JPEG files and described by its Options.dat.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::skingen {

struct TGeneratedFile {
  std::string Path;  // relative to the skin folder
  std::vector<uint8_t> Bytes;
};

// The names of the folder skins we ship, and of the look packed as the
// internal skin "Neutral (internal)".
std::vector<std::string> ShippedSkinNames();
inline constexpr const char* kNeutralLook = "Neutral";
inline constexpr const char* kNeutralSkinName = "Neutral (internal)";

// Every file of one look's skin folder ("Options.dat" first).
std::vector<TGeneratedFile> GenerateSkin(const std::string& look);

// Writes skins/<name>/... and resources/skins/Neutral.txt below root, and
// removes the files of those skin folders that it does not draw.
void WriteAll(const std::string& root);
// Compares what WriteAll would write with the files below root; returns the
// paths that differ, are missing or are not drawn by us (empty when
// everything matches).
std::vector<std::string> CheckAll(const std::string& root);

}  // namespace velmora::skingen

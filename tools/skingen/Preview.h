#pragma once
// Pictures of the shipped skins as they will look: each skin folder below
// root is loaded by a skin manager and its form, scroll bar and editor
// sections are painted with the pack's section painters, laid out in the
// window's geometry (title 19 + 4 pixels, four-pixel frame, menu rows of
// 18, title buttons from the close button's picture, scroll bars 16
// across, editors with a three-pixel frame).
#include <string>

namespace velmora::skingen {

// Writes dir/window-<skin>.png for every shipped skin and
// dir/title-buttons.png, their title buttons enlarged (see docs/skins.md).
void WritePreviews(const std::string& root, const std::string& dir);

}  // namespace velmora::skingen

/*
 * Packs a graphic's class name and its file bytes into one block and unpacks it again; both
 * directions apply the same identifier check, so a name that encodes also decodes.
 */
#include "platform/streaming/PictureData.h"

#include "platform/base/Exceptions.h"
#include "platform/streaming/FormLexer_p.h"

namespace velmora {

static bool IsIdentifier(std::string_view s) {
  if (s.empty() || !formtext::IsIdentStart(s[0])) return false;
  for (char c : s)
    if (!formtext::IsIdentChar(c)) return false;
  return true;
}

std::vector<uint8_t> EncodePictureData(std::string_view className, std::span<const uint8_t> graphicData) {
  if (className.empty()) return {};
  // The length has to fit the single byte pushed below.
  if (className.size() > 255 || !IsIdentifier(className))
    throw EWriteError("picture data: bad graphic class name " + String(className));
  std::vector<uint8_t> out;
  out.reserve(1 + className.size() + graphicData.size());
  out.push_back(uint8_t(className.size()));
  out.insert(out.end(), className.begin(), className.end());
  out.insert(out.end(), graphicData.begin(), graphicData.end());
  return out;
}

TPictureData DecodePictureData(std::span<const uint8_t> bytes) {
  TPictureData result;
  // No bytes at all and a lone zero byte both mean an empty picture; a zero followed by more bytes
  // is an error.
  if (bytes.empty() || bytes[0] == 0) {
    if (bytes.size() > 1) throw EReadError("picture data: graphic data without a class name");
    return result;
  }
  size_t n = bytes[0];
  // The extra 1 is the length byte itself: with n = 7 the block needs at least 8 bytes.
  if (n + 1 > bytes.size()) throw EReadError("picture data: the class name runs past the end of the data");
  std::string_view name(reinterpret_cast<const char*>(bytes.data() + 1), n);
  if (!IsIdentifier(name)) throw EReadError("picture data: the class name is not an identifier");
  result.ClassName = String(name);
  result.Data.assign(bytes.begin() + 1 + n, bytes.end());
  return result;
}

}  // namespace velmora

#pragma once
// TGraphic: the abstract picture (bitmap, JPEG image) that a TPicture holds and
// that a canvas can draw. Width, height, emptiness, transparency, drawing into a
// rectangle, and loading and saving through streams or files.
#include "platform/base/Events.h"
#include "platform/base/TPersistent.h"
#include "platform/base/Types.h"

namespace velmora {

class TCanvas;
class TStream;

class TGraphic : public TPersistent {
  VELMORA_CLASS(TGraphic, TPersistent)
 public:
  TGraphic();
  ~TGraphic() override;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int value) = 0;
  virtual void SetHeight(int value) = 0;
  // No pixels: a zero width or height.
  virtual bool Empty() const = 0;
  virtual bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool value);
  bool Modified() const { return FModified; }
  void SetModified(bool value) { FModified = value; }

  // Draws the picture stretched into rect of the canvas (logical units).
  virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

  // Read from the stream's position; a bad image raises EInvalidGraphic and
  // leaves the graphic as it was.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) const = 0;
  // Files: an empty or unreadable file raises EInvalidGraphic "<file>: <reason>".
  virtual void LoadFromFile(const String& fileName);
  virtual void SaveToFile(const String& fileName) const;

  TNotifyEvent OnChange;

 protected:
  // Marks the graphic modified and raises OnChange.
  virtual void Changed();

 private:
  bool FTransparent = false;
  bool FModified = false;
};

}  // namespace velmora

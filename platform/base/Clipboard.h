#pragma once
// Clipboard text through a replaceable provider. The default provider keeps
// the text in memory; the backend installs the system clipboard.
#include <string>

namespace velmora {

class TClipboardProvider {
 public:
  virtual ~TClipboardProvider() = default;
  virtual bool HasText() const = 0;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& Text) = 0;
  virtual void Clear() = 0;
};

class TMemoryClipboard : public TClipboardProvider {
 public:
  bool HasText() const override { return hasText_; }
  std::string GetText() const override { return text_; }
  void SetText(const std::string& Text) override {
    text_ = Text;
    hasText_ = true;
  }
  void Clear() override {
    text_.clear();
    hasText_ = false;
  }

 private:
  std::string text_;
  bool hasText_ = false;
};

// The provider in use (never null); set one owned by the caller (nullptr:
// the in-memory default). Returns the previous one.
TClipboardProvider& ClipboardProvider();
TClipboardProvider* SetClipboardProvider(TClipboardProvider* Provider);

// The classic clipboard object: Clipboard().AsText().
class TClipboard {
 public:
  std::string AsText() const { return ClipboardProvider().GetText(); }
  void SetAsText(const std::string& Text) { ClipboardProvider().SetText(Text); }
  bool HasText() const { return ClipboardProvider().HasText(); }
  void Clear() { ClipboardProvider().Clear(); }
};
TClipboard& Clipboard();

}  // namespace velmora

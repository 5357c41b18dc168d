#pragma once
// Classes that exercise every kind of published property the form reader and
// writer handle: a form with controls nested in controls, a non-visual
// component, a font-like sub-object, string lists, collections of items with
// collections of their own, picture data, references and events.
#include <memory>
#include <vector>

#include "platform/base/Properties.h"
#include "platform/base/TCollection.h"
#include "platform/base/TComponent.h"
#include "platform/base/TStrings.h"
#include "platform/base/Types.h"

namespace velmora::streamtest {

VELMORA_ENUM(TStreamShape, shCircle, shSquare, shTriangle)
VELMORA_ENUM(TStreamStyle, stBold, stItalic, stUnderline, stStrikeOut)
using TStreamStyles = TSet<TStreamStyle>;

// Components alive right now, and the Loaded calls in order ("Name:flags").
extern int LiveComponents;
extern std::vector<String> LoadedLog;

class TStreamFont : public TPersistent {
  VELMORA_CLASS(TStreamFont, TPersistent)
 public:
  String Name() const { return FName; }
  void SetName(String v) { FName = std::move(v); }
  int Size() const { return FSize; }
  void SetSize(int v) { FSize = v; }
  TColor Color() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }
  TStreamStyles Style() const { return FStyle; }
  void SetStyle(TStreamStyles v) { FStyle = v; }

 private:
  String FName = "DejaVu Sans";
  int FSize = 8;
  TColor FColor = clWindowText;
  TStreamStyles FStyle;
};

// Picture-like: its Data is the class name of the graphic and the file bytes.
class TStreamGlyph : public TPersistent {
  VELMORA_CLASS(TStreamGlyph, TPersistent)
 public:
  TBytes Data() const;
  void SetData(TBytes v);
  String GraphicClass;
  TBytes File;
};

class TStreamDetail : public TCollectionItem {
  VELMORA_CLASS(TStreamDetail, TCollectionItem)
 public:
  explicit TStreamDetail(TCollection* c) : TCollectionItem(c) {}
  int Value = 0;
  String Text;
};

class TStreamItem : public TCollectionItem {
  VELMORA_CLASS(TStreamItem, TCollectionItem)
 public:
  explicit TStreamItem(TCollection* c) : TCollectionItem(c), FDetails(this), FPicture(new TStreamGlyph) {}
  String Caption;
  TStreamGlyph* Picture() const { return FPicture.get(); }
  int Width = 50;
  TStreamShape Shape = shCircle;
  TCollectionOf<TStreamDetail>* Details() const {
    return const_cast<TCollectionOf<TStreamDetail>*>(&FDetails);
  }

 private:
  TCollectionOf<TStreamDetail> FDetails;
  std::unique_ptr<TStreamGlyph> FPicture;
};

class TStreamTimer : public TComponent {
  VELMORA_CLASS(TStreamTimer, TComponent)
 public:
  explicit TStreamTimer(TComponent* owner) : TComponent(owner) { ++LiveComponents; }
  ~TStreamTimer() override { --LiveComponents; }
  void Loaded() override;
  int Interval = 1000;
  bool Enabled = true;
};

class TStreamControl : public TComponent {
  VELMORA_CLASS(TStreamControl, TComponent)
 public:
  explicit TStreamControl(TComponent* owner);
  ~TStreamControl() override;

  int Left = 0;
  double Ratio = 1.0;
  bool Visible = true;
  String Caption;
  char Letter = 'A';
  TStreamShape Shape = shCircle;
  TStreamStyles Styles;
  TColor Color = clBtnFace;
  bool FailInLoaded = false;
  int LegacyOffset = 0;            // accepted when read, never written
  TComponentState StateAtLimited;  // the component's state when Limited was set
  int Limited() const { return FLimited; }
  void SetLimited(int v);  // raises above 100
  TStreamFont* Font() const { return FFont.get(); }
  TStrings* Items() const { return FItems.get(); }
  TCollectionOf<TStreamItem>* Columns() const { return FColumns.get(); }
  TStreamGlyph* Glyph() const { return FGlyph.get(); }
  TStreamControl* Buddy() const { return FBuddy; }
  void SetBuddy(TStreamControl* v);
  TStreamTimer* Timer() const { return FTimer; }
  void SetTimer(TStreamTimer* v);
  TNotifyEvent OnClick;
  TEvent<void(TObject*, int)> OnChange;

  TStreamControl* Parent() const { return FParent; }
  void SetParent(TStreamControl* p);
  const std::vector<TStreamControl*>& Children() const { return FChildren; }

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override { return FParent; }
  void SetParentComponent(TComponent* v) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  void Loaded() override;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  int FLimited = 0;
  std::unique_ptr<TStreamFont> FFont;
  std::unique_ptr<TStringList> FItems;
  std::unique_ptr<TCollectionOf<TStreamItem>> FColumns;
  std::unique_ptr<TStreamGlyph> FGlyph;
  TStreamControl* FBuddy = nullptr;
  TStreamTimer* FTimer = nullptr;
  TStreamControl* FParent = nullptr;
  std::vector<TStreamControl*> FChildren;
};

// The form: its handlers are published methods that count their calls.
class TStreamForm : public TStreamControl {
  VELMORA_CLASS(TStreamForm, TStreamControl)
 public:
  explicit TStreamForm(TComponent* owner) : TStreamControl(owner) {}
  void ButtonClick(TObject* sender) { Clicks.push_back(sender); }
  void ListChange(TObject*, int value) { Changes.push_back(value); }
  void WrongShape(int) {}
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

  std::vector<TObject*> Clicks;
  std::vector<int> Changes;
};

// A form class without a class registry factory of its own data.
class TOtherForm : public TStreamControl {
  VELMORA_CLASS(TOtherForm, TStreamControl)
 public:
  explicit TOtherForm(TComponent* owner) : TStreamControl(owner) {}
};

}  // namespace velmora::streamtest

namespace velmora::streamtest {
// Declares defaults its constructor does not give: values lost in a round trip.
class TStreamBadDefaults : public TComponent {
  VELMORA_CLASS(TStreamBadDefaults, TComponent)
 public:
  explicit TStreamBadDefaults(TComponent* owner) : TComponent(owner) { FFont.SetSize(9); }
  int Spacing = 4;
  TStreamShape Shape = shSquare;
  TStreamFont* Font() const { return const_cast<TStreamFont*>(&FFont); }

 private:
  TStreamFont FFont;
};

// Registered, but abstract: the reader cannot create it.
class TStreamAbstract : public TComponent {
  VELMORA_CLASS(TStreamAbstract, TComponent)
 public:
  explicit TStreamAbstract(TComponent* owner) : TComponent(owner) {}
  virtual void Pure() = 0;
};
}  // namespace velmora::streamtest

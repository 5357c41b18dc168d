#pragma once
// The component reader: maps a form data tree onto objects. Internal to the
// streaming layer; the public entry points are in FormData.h.
#include <vector>

#include "platform/base/Properties.h"
#include "platform/streaming/FormData.h"
#include "platform/streaming/FormError.h"

namespace velmora::formread {

class TReader {
 public:
  TReader(TComponent* root, TComponent* owner) : FRoot(root), FRootGiven(root != nullptr), FOwner(owner) {}

  // Reads the whole tree; on failure frees what it created and rethrows.
  TComponent* Run(const TFormObject& tree);

  // Sets one property (dotted name) of target; path is the name used in
  // errors ("Panels[0].Text"). Also used for collection items.
  void ReadProperty(TObject* target, const TFormProperty& prop, const String& prefix);

 private:
  // A component reference or nothing: set once every component exists.
  struct TFixup {
    TObject* Instance;
    const TPropInfo* Prop;
    String Name;
    int Line;
    String Path;
  };

  void ReadRoot(const TFormObject& tree);
  void CheckRootClass(const TFormObject& tree) const;
  void ReadComponent(TComponent* component, const TFormObject& node, TComponent* parent);
  void ReadChild(TComponent* parent, const TFormObject& node);
  TComponent* CreateComponent(const TFormObject& node);
  void NameComponent(TComponent* component, const TFormObject& node);
  void ResolveReferences();
  TComponent* FindReferenced(const String& name) const;
  void CallLoaded();
  void Rollback() noexcept;

  void SetValue(TObject* target, const TPropInfo& info, const TFormValue& value, const String& path);
  void ReadStrings(TObject* target, const TFormValue& value, const String& path);
  void ReadCollection(TObject* collection, const TFormValue& value, const String& path);
  void BindEvent(TObject* target, const TPropInfo& info, const TFormValue& value, const String& path);
  TPropValue ConvertValue(const TPropInfo& info, const TFormValue& value, const String& path) const;

  TComponent* FRoot;
  const bool FRootGiven;
  TComponent* FOwner;
  String FRootOldName;
  TComponentState FRootOldState;
  std::vector<TComponent*> FCreated;  // in creation order; the root first when created here
  struct TLoaded {
    TComponent* Component;
    int Line;
  };
  std::vector<TLoaded> FLoaded;  // every component read, in reading order
  std::vector<TFixup> FFixups;
};

// Calls setter-like code and turns any library exception it raises into a
// form error naming the line and the property.
template <class F>
void Guarded(int line, const String& path, F&& f) {
  try {
    f();
  } catch (const EFormReadError&) {
    throw;  // already says where
  } catch (const Exception& e) {
    RaiseFormError(line, path, e.Message());
  } catch (const std::exception& e) {
    RaiseFormError(line, path, e.what());
  }
}

}  // namespace velmora::formread

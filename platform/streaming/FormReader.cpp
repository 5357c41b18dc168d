// The component reader: creates the components of a form data tree, fills
// their properties, resolves references, binds events and calls Loaded.
//
// Every component the reader creates is recorded; when anything fails they
// are freed, newest first, and a given root gets its name and state back, so
// a failed read leaves nothing half-built alive.
#include <strings.h>

#include "platform/base/Streams.h"
#include "platform/streaming/FormReader_p.h"
#include "resources/Resources.h"

namespace velmora {

namespace formread {

static bool SameText(const String& a, const String& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

static TFormReferenceResolver& ReferenceResolver() {
  static TFormReferenceResolver resolver;
  return resolver;
}

TComponent* TReader::Run(const TFormObject& tree) {
  try {
    ReadRoot(tree);
    ResolveReferences();
    CallLoaded();
  } catch (...) {
    Rollback();
    throw;
  }
  return FRoot;
}

// A given root must be of the class the text names, or of a class derived
// from it (a form class read through its ancestor's data).
void TReader::CheckRootClass(const TFormObject& tree) const {
  for (TClass c = FRoot->ClassType(); c; c = c->Parent)
    if (SameText(c->Name, tree.ClassName)) return;
  RaiseFormError(tree.Line, "",
                 "the form data is for class " + tree.ClassName + ", not for " + FRoot->ClassName());
}

void TReader::ReadRoot(const TFormObject& tree) {
  if (FRootGiven) {
    CheckRootClass(tree);
    FRootOldName = FRoot->Name();
    FRootOldState = FRoot->ComponentState();
  } else {
    FRoot = CreateComponent(tree);
  }
  if (!tree.Name.empty() && tree.Name != FRoot->Name())
    Guarded(tree.Line, "", [&] { FRoot->SetName(tree.Name); });
  ReadComponent(FRoot, tree, nullptr);
}

TComponent* TReader::CreateComponent(const TFormObject& node) {
  TClass cls = GetClass(node.ClassName);
  if (!cls) RaiseFormError(node.Line, "", "unknown class " + node.ClassName);
  if (!cls->InheritsFrom(TComponent::StaticClass()))
    RaiseFormError(node.Line, "", "class " + node.ClassName + " is not a component");
  if (!cls->CanCreate()) RaiseFormError(node.Line, "", "class " + node.ClassName + " cannot be created");
  TComponent* owner = FRoot ? FRoot : FOwner;
  TObject* object = nullptr;
  Guarded(node.Line, "", [&] { object = cls->Create(owner); });
  auto* component = dynamic_cast<TComponent*>(object);
  if (!component) {
    delete object;
    RaiseFormError(node.Line, "", "class " + node.ClassName + " did not create a component");
  }
  FCreated.push_back(component);
  return component;
}

void TReader::NameComponent(TComponent* component, const TFormObject& node) {
  if (node.Name.empty()) return;
  TComponent* other = FRoot->FindComponent(node.Name);
  if (other && other != component) RaiseFormError(node.Line, "", "duplicate component name " + node.Name);
  // The root's own name would make references to it ambiguous.
  if (SameText(node.Name, FRoot->Name()))
    RaiseFormError(node.Line, "", "duplicate component name " + node.Name + " (the name of the form)");
  Guarded(node.Line, "", [&] { component->SetName(node.Name); });
}

// The component is marked loading and reading, put into its parent, then its
// properties are set in the order of the text; its children follow.
void TReader::ReadComponent(TComponent* component, const TFormObject& node, TComponent* parent) {
  component->IncludeState(csLoading);
  component->IncludeState(csReading);
  FLoaded.push_back({component, node.Line});
  if (parent) Guarded(node.Line, "", [&] { component->SetParentComponent(parent); });
  for (const TFormProperty& prop : node.Properties) ReadProperty(component, prop, "");
  for (const TFormObject& child : node.Children) ReadChild(component, child);
  component->ExcludeState(csReading);
}

void TReader::ReadChild(TComponent* parent, const TFormObject& node) {
  TComponent* component = nullptr;
  if (node.Kind == TFormObjectKind::Inherited) {
    // The component exists already: the root's class created it.
    component = node.Name.empty() ? nullptr : FRoot->FindComponent(node.Name);
    if (!component) RaiseFormError(node.Line, "", "inherited component " + node.Name + " not found");
    if (!SameText(component->ClassName(), node.ClassName))
      RaiseFormError(node.Line, "",
                     "inherited component " + node.Name + " is a " + component->ClassName() + ", not a " +
                         node.ClassName);
  } else {
    component = CreateComponent(node);
    NameComponent(component, node);
  }
  ReadComponent(component, node, parent);
}

TComponent* TReader::FindReferenced(const String& name) const {
  String own = name;
  // "Form1.Button1" names a component of this form through the form's name.
  if (size_t dot = name.find('.'); dot != String::npos) {
    own = name.substr(dot + 1);
    if (!SameText(name.substr(0, dot), FRoot->Name())) {
      const TFormReferenceResolver& resolve = ReferenceResolver();
      return resolve ? resolve(name.substr(0, dot), own) : nullptr;
    }
  }
  if (TComponent* c = FRoot->FindComponent(own)) return c;
  return SameText(own, FRoot->Name()) ? FRoot : nullptr;
}

void TReader::ResolveReferences() {
  for (const TFixup& f : FFixups) {
    TComponent* target = FindReferenced(f.Name);
    if (!target) RaiseFormError(f.Line, f.Path, "unknown component " + f.Name);
    TClass expected = f.Prop->ObjectClass();
    if (expected && !target->InheritsFrom(expected))
      RaiseFormError(f.Line, f.Path,
                     "component " + f.Name + " is a " + target->ClassName() + ", not a " + expected->Name);
    Guarded(f.Line, f.Path, [&] { f.Prop->Set(f.Instance, TPropValue(static_cast<TObject*>(target))); });
  }
}

void TReader::CallLoaded() {
  for (const TLoaded& loaded : FLoaded) {
    TComponent* c = loaded.Component;
    Guarded(loaded.Line, "", [&] {
      try {
        c->Loaded();
      } catch (const Exception& e) {
        throw EComponentError("loading " + (c->Name().empty() ? c->ClassName() : c->Name()) +
                              " failed: " + e.Message());
      }
    });
    c->ExcludeState(csLoading);
  }
}

void TReader::Rollback() noexcept {
  // Components that stay (a given root, inherited ones) lose the flags.
  for (const TLoaded& loaded : FLoaded) {
    loaded.Component->ExcludeState(csLoading);
    loaded.Component->ExcludeState(csReading);
  }
  if (FRootGiven) {
    // Newest first: a later component may refer to an earlier one.
    for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
    if (FRoot->Name() != FRootOldName) {
      try {
        FRoot->SetName(FRootOldName);
      } catch (...) {
      }
    }
    for (TComponentStateFlag flag : {csLoading, csReading})
      if (FRootOldState.Contains(flag)) FRoot->IncludeState(flag);
  } else if (!FCreated.empty()) {
    delete FCreated.front();  // the root: it frees everything it owns
  }
  FCreated.clear();
  FLoaded.clear();
}

}  // namespace formread

void SetFormReferenceResolver(TFormReferenceResolver resolver) {
  formread::ReferenceResolver() = std::move(resolver);
}

TComponent* ReadComponentFromTree(const TFormObject& tree, TComponent* root, TComponent* owner) {
  return formread::TReader(root, owner).Run(tree);
}

TComponent* ReadComponentFromText(std::string_view text, TComponent* root, TComponent* owner,
                                  std::string_view source) {
  try {
    TFormObject tree = ParseFormText(text);
    return ReadComponentFromTree(tree, root, owner);
  } catch (const EFormReadError& e) {
    if (source.empty()) throw;
    throw EFormReadError(e.Line, e.Property, e.Reason, source);
  }
}

TComponent* ReadFormData(TStream& stream, TComponent* root, TComponent* owner, std::string_view source) {
  int64_t size = stream.Size() - stream.Position();
  if (size < 0) size = 0;
  if (size > kFormMaxTextBytes) throw EFormReadError(0, "", "form data larger than 256 MiB", source);
  String text(size_t(size), '\0');
  if (size > 0) stream.ReadBuffer(text.data(), size);
  std::string_view view(text);
  if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
  return ReadComponentFromText(view, root, owner, source);
}

TComponent* ReadComponentFromResource(std::string_view name, TComponent* root, TComponent* owner) {
  std::span<const unsigned char> data = FindResource(name);
  if (data.empty()) throw EFormReadError(0, "", "form data " + String(name) + " not found");
  std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return ReadComponentFromText(text, root, owner, name);
}

}  // namespace velmora

#include "platform/base/TObject.h"

#include <algorithm>
#include <map>

#include "platform/base/Exceptions.h"
#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return CompareText(a, b) < 0; }
};

// Built on first use, so registrations from any object file's start-up find it.
std::map<std::string, TClass, NoCaseLess>& Registry() {
  static std::map<std::string, TClass, NoCaseLess> registry;
  return registry;
}

}  // namespace

// Written by hand because MakeClassInfo needs T::Inherited, which the root class lacks. Parent
// stays nullptr, and that ends every walk up the chain.
TClass TObject::StaticClass() {
  static const TClassInfo info = [] {
    TClassInfo i;
    i.Name = "TObject";
    i.Factory = [](TObject*) -> TObject* { return new TObject(); };
    return i;
  }();
  return &info;
}

static const detail::TClassRegistrar velmoraRegistrarTObject{TObject::StaticClass()};

bool TClassInfo::InheritsFrom(TClass ancestor) const {
  for (TClass c = this; c; c = c->Parent) {
    if (c == ancestor) return true;
  }
  return false;
}

// The nearest class wins, so a property published again in a descendant hides the ancestor's
// entry.
const TPropInfo* TClassInfo::FindProp(std::string_view name) const {
  for (TClass c = this; c; c = c->Parent) {
    for (const TPropInfo& p : c->Props) {
      if (SameText(p.Name, name)) return &p;
    }
  }
  return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  for (TClass c = this; c; c = c->Parent) {
    for (const TMethodInfo& m : c->Methods) {
      if (SameText(m.Name, name)) return &m;
    }
  }
  return nullptr;
}

std::vector<const TPropInfo*> TClassInfo::PropList() const {
  std::vector<TClass> chain;
  for (TClass c = this; c; c = c->Parent) chain.push_back(c);
  std::vector<const TPropInfo*> list;
  // Walks from the root down. If the parent publishes A, B and the child publishes B, C, the
  // result is A, the child's B, then C.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const TPropInfo& p : (*it)->Props) {
      auto same = std::find_if(list.begin(), list.end(),
                               [&](const TPropInfo* q) { return SameText(q->Name, p.Name); });
      if (same != list.end()) {
        *same = &p;  // a redeclaration keeps the ancestor's place
      } else {
        list.push_back(&p);
      }
    }
  }
  return list;
}

TObject* TClassInfo::Create(TObject* arg) const {
  if (!Factory) throw EInvalidOperation(Name + " is abstract: no object of it can be made");
  TObject* object = Factory(arg);
  try {
    object->AfterConstruction();
  } catch (...) {
    delete object;
    throw;
  }
  return object;
}

void RegisterClass(TClass cls) {
  if (!cls) return;
  // The first registration of a name stays.
  Registry().emplace(cls->Name, cls);
}

void UnRegisterClass(TClass cls) {
  if (!cls) return;
  auto it = Registry().find(cls->Name);
  // The record must match as well as the name: a class whose registration lost to an earlier one
  // of the same name must not remove that one.
  if (it != Registry().end() && it->second == cls) Registry().erase(it);
}

TClass GetClass(std::string_view name) {
  auto it = Registry().find(std::string(name));
  return it == Registry().end() ? nullptr : it->second;
}

TClass FindClass(std::string_view name) {
  TClass cls = GetClass(name);
  if (!cls) throw EClassNotFound("no class named " + std::string(name) + " is registered");
  return cls;
}

std::vector<TClass> RegisteredClasses() {
  std::vector<TClass> list;
  // The map's order makes this list sorted by name, not by registration.
  for (const auto& [name, cls] : Registry()) list.push_back(cls);
  return list;
}

namespace detail {

void AddMembers(TClassInfo& info, std::initializer_list<TPublished> members) {
  for (const TPublished& m : members) {
    if (const auto* p = std::get_if<TPropInfo>(&m)) {
      info.Props.push_back(*p);
    } else {
      info.Methods.push_back(std::get<TMethodInfo>(m));
    }
  }
}

}  // namespace detail

void Abort() {
  throw EAbort("stopped on purpose (a silent abort)");
}

}  // namespace velmora

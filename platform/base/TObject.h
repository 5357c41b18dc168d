#pragma once
// TObject and the class registry.
//
// Every class of the library and of the pack has a class record (TClassInfo):
// its name as text ("TqButton"; skin sections default to it), its parent
// class, a factory for the form reader and its published properties and
// methods. A class declares itself with two macros:
//
//   // TqButton.h
//   class TqButton : public TqButtonControl {
//     VELMORA_CLASS(TqButton, TqButtonControl)   // leaves the access public
//    public:
//     explicit TqButton(TComponent* AOwner);
//     ...
//   };
//
//   // TqButton.cpp
//   #include "platform/base/Properties.h"
//   VELMORA_REGISTER_CLASS(TqButton,
//       Publish::Integer("Spacing", &TqButton::Spacing, &TqButton::SetSpacing, 3),
//       Publish::Event("OnClick", &TqButton::OnClick))
//
// VELMORA_REGISTER_CLASS defines TqButton::StaticClass() and registers the
// class by name when the program starts, so FindClass("TqButton") finds it.
// The factory calls the constructor that takes a TComponent* owner (components),
// a TCollection* (collection items) or none; abstract classes get no factory.
// Registration runs in the class's object file: a class nothing refers to may
// be left out of a static library's link, so each library offers a function
// that touches its classes' StaticClass() (or is linked whole).
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/PropInfo.h"

namespace velmora {

class TComponent;
class TCollection;

struct TClassInfo {
  std::string Name;
  TClass Parent = nullptr;
  TObject* (*Factory)(TObject* arg) = nullptr;  // nullptr: cannot be created by name
  std::vector<TPropInfo> Props;                 // own published properties, declared order
  std::vector<TMethodInfo> Methods;             // own published methods

  bool InheritsFrom(TClass ancestor) const;
  // Searches this class and its ancestors; names compared ignoring ASCII case.
  const TPropInfo* FindProp(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;
  // Every published property, ancestors first; a property a class publishes
  // again (a new default) stays in its ancestor's place.
  std::vector<const TPropInfo*> PropList() const;
  bool CanCreate() const { return Factory != nullptr; }
  // Creates an instance (arg: the owner component or the collection) and
  // calls AfterConstruction. Raises EInvalidOperation when not creatable.
  TObject* Create(TObject* arg = nullptr) const;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static TClass StaticClass();
  virtual TClass ClassType() const { return StaticClass(); }
  const std::string& ClassName() const { return ClassType()->Name; }
  TClass ClassParent() const { return ClassType()->Parent; }
  bool InheritsFrom(TClass ancestor) const { return ClassType()->InheritsFrom(ancestor); }
  template <class T>
  bool InheritsFrom() const {
    return InheritsFrom(T::StaticClass());
  }

  // Called once the object is fully constructed: by TClassInfo::Create, by
  // Construct<T>() and by the form reader. A plain `new` does not call it.
  virtual void AfterConstruction() {}
};

// new T(args...) followed by AfterConstruction().
template <class T, class... Args>
T* Construct(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->AfterConstruction();
  return object;
}

// The class registry. Names are compared ignoring ASCII case.
void RegisterClass(TClass cls);
void UnRegisterClass(TClass cls);
TClass GetClass(std::string_view name);   // nullptr when unknown
TClass FindClass(std::string_view name);  // raises EClassNotFound "Class X not found"
std::vector<TClass> RegisteredClasses();

namespace detail {

TComponent* AsComponent(TObject* object);
TCollection* AsCollection(TObject* object);

template <class T>
TObject* CreateInstance(TObject* arg) {
  if constexpr (std::is_constructible_v<T, TComponent*>) {
    return new T(AsComponent(arg));
  } else if constexpr (std::is_constructible_v<T, TCollection*>) {
    return new T(AsCollection(arg));
  } else {
    (void)arg;
    return new T();
  }
}

template <class T>
constexpr bool kCreatable = !std::is_abstract_v<T> &&
                            (std::is_constructible_v<T, TComponent*> ||
                             std::is_constructible_v<T, TCollection*> || std::is_default_constructible_v<T>);

void AddMembers(TClassInfo& info, std::initializer_list<TPublished> members);

template <class T>
TClassInfo MakeClassInfo(const char* name, std::initializer_list<TPublished> members) {
  TClassInfo info;
  info.Name = name;
  info.Parent = T::Inherited::StaticClass();
  if constexpr (kCreatable<T>) info.Factory = &CreateInstance<T>;
  AddMembers(info, members);
  return info;
}

struct TClassRegistrar {
  explicit TClassRegistrar(TClass cls) { RegisterClass(cls); }
};

}  // namespace detail
}  // namespace velmora

#define VELMORA_CLASS(Cls, ParentCls)            \
 public:                                         \
  using Inherited = ParentCls;                   \
  static ::velmora::TClass StaticClass();        \
  ::velmora::TClass ClassType() const override { \
    return StaticClass();                        \
  }

#define VELMORA_REGISTER_CLASS_IMPL2(Cls, Name, Counter, ...)                                             \
  ::velmora::TClass Cls::StaticClass() {                                                                  \
    static const ::velmora::TClassInfo info = ::velmora::detail::MakeClassInfo<Cls>(Name, {__VA_ARGS__}); \
    return &info;                                                                                         \
  }                                                                                                       \
  static const ::velmora::detail::TClassRegistrar velmoraRegistrar_##Counter{Cls::StaticClass()};
#define VELMORA_REGISTER_CLASS_IMPL(Cls, Name, Counter, ...) \
  VELMORA_REGISTER_CLASS_IMPL2(Cls, Name, Counter, __VA_ARGS__)
// Defines Cls::StaticClass() with the given Publish:: entries and registers the
// class. Use at namespace scope in the class's .cpp, with Properties.h included.
#define VELMORA_REGISTER_CLASS(Cls, ...) VELMORA_REGISTER_CLASS_IMPL(Cls, #Cls, __COUNTER__, __VA_ARGS__)
// The same under another class name (a qualified C++ name, a form class
// whose form data names it differently).
#define VELMORA_REGISTER_CLASS_AS(Cls, Name, ...) \
  VELMORA_REGISTER_CLASS_IMPL(Cls, Name, __COUNTER__, __VA_ARGS__)

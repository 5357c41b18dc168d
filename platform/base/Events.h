#pragma once
// Events. An event is a public member such as `TNotifyEvent OnClick;` used
// like a std::function: assign a handler, test it, call it, clear it.
//
//   button->OnClick = [](TObject* Sender) { ... };
//   if (OnClick) OnClick(this);
//   OnClick = nullptr;
//
// TEvent<Sig> holds a std::function<Sig> and also remembers the name of the
// published method it was bound to (by the form reader, or BindMethod), so
// that form data can be written back ("OnClick = Button1Click") and two
// events bound to the same method of the same object compare equal. Assigning
// any other handler forgets the name.
//
// A control has a score of events and most stay unassigned, so an event is
// one pointer: the handler and its name live in a block made when a handler
// is assigned and freed when it is cleared. Copies copy the handler and the
// name; moves hand the block over.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace velmora {

class TObject;

template <class Sig>
class TEvent;

template <class R, class... A>
class TEvent<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  TEvent() noexcept = default;
  TEvent(std::nullptr_t) noexcept {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                              std::is_constructible_v<Function, F>>>
  TEvent(F&& f) {
    Bind(Function(std::forward<F>(f)), std::string(), nullptr);
  }
  TEvent(const TEvent& o) : FBound(o.FBound ? std::make_unique<TBound>(*o.FBound) : nullptr) {}
  TEvent(TEvent&&) noexcept = default;
  TEvent& operator=(const TEvent& o) {
    if (this != &o) FBound = o.FBound ? std::make_unique<TBound>(*o.FBound) : nullptr;
    return *this;
  }
  TEvent& operator=(TEvent&&) noexcept = default;

  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                              std::is_constructible_v<Function, F>>>
  TEvent& operator=(F&& f) {
    Bind(Function(std::forward<F>(f)), std::string(), nullptr);
    return *this;
  }
  TEvent& operator=(std::nullptr_t) noexcept {
    FBound.reset();
    return *this;
  }

  // True while a handler is assigned.
  explicit operator bool() const noexcept { return FBound != nullptr; }
  friend bool operator==(const TEvent& e, std::nullptr_t) noexcept { return !e; }
  // Calls the handler; std::bad_function_call when there is none.
  R operator()(A... args) const {
    if (!FBound) throw std::bad_function_call();
    return FBound->Handler(std::forward<A>(args)...);
  }
  // The handler as a std::function (an empty one when none is assigned).
  Function Handler() const { return FBound ? FBound->Handler : Function(); }

  // Binds a handler that is the published method `name` of `data`.
  void BindMethod(Function handler, std::string name, TObject* data) {
    Bind(std::move(handler), std::move(name), data);
  }
  const std::string& MethodName() const noexcept { return FBound ? FBound->MethodName : NoName(); }
  TObject* MethodData() const noexcept { return FBound ? FBound->MethodData : nullptr; }
  bool SameMethod(const TEvent& other) const noexcept {
    return !MethodName().empty() && MethodName() == other.MethodName() && MethodData() == other.MethodData();
  }

 private:
  struct TBound {
    Function Handler;
    std::string MethodName;
    TObject* MethodData = nullptr;
  };
  static const std::string& NoName() noexcept {
    static const std::string none;
    return none;
  }
  // An empty handler clears the event: a block stands for an assigned one.
  void Bind(Function handler, std::string name, TObject* data) {
    if (!handler) {
      FBound.reset();
      return;
    }
    if (!FBound) FBound = std::make_unique<TBound>();
    FBound->Handler = std::move(handler);
    FBound->MethodName = std::move(name);
    FBound->MethodData = data;
  }
  std::unique_ptr<TBound> FBound;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;

// A handler calling a member function on an object:
//   OnClick = MethodOf(this, &TForm1::Button1Click);
template <class C, class R, class... A>
std::function<R(A...)> MethodOf(C* object, R (C::*method)(A...)) {
  return [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); };
}

}  // namespace velmora

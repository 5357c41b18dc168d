#pragma once
// Events. An event is a public member such as `TNotifyEvent OnClick;` used
// like a std::function: assign a handler, test it, call it, clear it.
//
//   button->OnClick = [](TObject* Sender) { ... };
//   if (OnClick) OnClick(this);
//   OnClick = nullptr;
//
// TEvent<Sig> is a std::function<Sig> that also remembers the name of the
// published method it was bound to (by the form reader, or BindMethod), so
// that form data can be written back ("OnClick = Button1Click") and two
// events bound to the same method of the same object compare equal. Assigning
// any other handler forgets the name.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace velmora {

class TObject;

template <class Sig>
class TEvent;

template <class R, class... A>
class TEvent<R(A...)> : public std::function<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  TEvent() noexcept = default;
  TEvent(std::nullptr_t) noexcept {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                              std::is_constructible_v<Function, F>>>
  TEvent(F&& f) : Function(std::forward<F>(f)) {}
  TEvent(const TEvent&) = default;
  TEvent(TEvent&&) noexcept = default;
  TEvent& operator=(const TEvent&) = default;
  TEvent& operator=(TEvent&&) noexcept = default;

  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                              std::is_constructible_v<Function, F>>>
  TEvent& operator=(F&& f) {
    Function::operator=(Function(std::forward<F>(f)));
    methodName_.clear();
    methodData_ = nullptr;
    return *this;
  }
  TEvent& operator=(std::nullptr_t) noexcept {
    Function::operator=(nullptr);
    methodName_.clear();
    methodData_ = nullptr;
    return *this;
  }

  // Binds a handler that is the published method `name` of `data`.
  void BindMethod(Function handler, std::string name, TObject* data) {
    Function::operator=(std::move(handler));
    methodName_ = std::move(name);
    methodData_ = data;
  }
  const std::string& MethodName() const noexcept { return methodName_; }
  TObject* MethodData() const noexcept { return methodData_; }
  bool SameMethod(const TEvent& other) const noexcept {
    return !methodName_.empty() && methodName_ == other.methodName_ && methodData_ == other.methodData_;
  }

 private:
  std::string methodName_;
  TObject* methodData_ = nullptr;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;

// A handler calling a member function on an object:
//   OnClick = MethodOf(this, &TForm1::Button1Click);
template <class C, class R, class... A>
std::function<R(A...)> MethodOf(C* object, R (C::*method)(A...)) {
  return [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); };
}

}  // namespace velmora

#pragma once
// Reading and writing components as text form data (see docs/form-data.md).
//
//   // A form reads its own data: the root is the existing instance.
//   ReadComponentFromText(text, form, nullptr, "UNIT1");  // "UNIT1" names it in errors
//   // Or the reader creates the root by its class name, owned by `owner`.
//   TComponent* c = ReadComponentFromText(text, nullptr, Application);
//   String text = WriteComponentToText(form);
//
// The reader creates every nested component by class name, owned by the
// root; sets the published properties; resolves component references once
// the whole text is read; binds events to the methods the root's class
// publishes; then calls Loaded on every component in reading order. Any
// fault raises EReadError "line N: property P: reason" and leaves nothing
// half-built alive: every component the reader created is freed and a given
// root gets back its name and state.
#include <functional>
#include <string_view>

#include "platform/base/TComponent.h"
#include "platform/streaming/FormTree.h"

namespace velmora {

class TStream;

// Largest form data accepted from a stream.
constexpr int64_t kFormMaxTextBytes = 256ll * 1024 * 1024;

// `source` names the file or resource in error messages ("UNIT1: line 3: ...").
TComponent* ReadComponentFromText(std::string_view text, TComponent* root = nullptr,
                                  TComponent* owner = nullptr, std::string_view source = {});
TComponent* ReadComponentFromTree(const TFormObject& tree, TComponent* root = nullptr,
                                  TComponent* owner = nullptr);
// Reads the rest of the stream as UTF-8 text (a byte order mark is skipped).
TComponent* ReadFormData(TStream& stream, TComponent* root = nullptr, TComponent* owner = nullptr,
                         std::string_view source = {});
// Reads the program resource `name` (resources/Resources.h), named in errors;
// a missing resource raises EReadError "form data NAME not found".
TComponent* ReadComponentFromResource(std::string_view name, TComponent* root = nullptr,
                                      TComponent* owner = nullptr);

// Writes root and the components it owns, nested as GetChildren gives them,
// with every stored property that differs from its default. Raises
// EWriteError "property P: reason" for a value that cannot be written.
String WriteComponentToText(TComponent* root);
TFormObject WriteComponentToTree(TComponent* root);
void WriteFormData(TStream& stream, TComponent* root);

// References to components of other forms ("Form2.Button1") are resolved
// through this hook (the screen's list of forms); without one they fail.
using TFormReferenceResolver =
    std::function<TComponent*(const String& formName, const String& componentName)>;
void SetFormReferenceResolver(TFormReferenceResolver resolver);

}  // namespace velmora

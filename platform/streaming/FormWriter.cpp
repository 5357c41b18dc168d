// The component writer: turns a component, the components it owns and their
// stored properties into a form data tree. A property is stored when its
// stored rule says so, which by default means "differs from the declared
// default"; owned sub-objects are visited and appear with dotted names.
#include <strings.h>

#include <set>

#include "platform/base/Properties.h"
#include "platform/base/Streams.h"
#include "platform/base/TCollection.h"
#include "platform/base/TStrings.h"
#include "platform/streaming/FormData.h"
#include "platform/streaming/FormError.h"

namespace velmora {

namespace {

// Words that open or close a block; a component so named could not be read.
bool IsReservedWord(const String& name) {
  for (const char* word : {"object", "inherited", "inline", "end"})
    if (strcasecmp(name.c_str(), word) == 0) return true;
  return false;
}

class TWriter {
 public:
  explicit TWriter(TComponent* root) : FRoot(root) {}

  // Writes the root and checks that every reference to a component of this
  // form names one that was written (a control without a parent is not), so
  // that the text always reads back.
  TFormObject WriteRoot() {
    TFormObject tree = WriteComponent(FRoot);
    for (const auto& [target, property] : FReferences)
      if (target->Owner() == FRoot && !FWritten.count(target))
        RaiseFormWriteError(property, "the referenced component " + target->Name() +
                                          " is not written with the form (it has no parent)");
    return tree;
  }

 private:
  TFormObject WriteComponent(TComponent* component) {
    FWritten.insert(component);
    TFormObject node;
    node.Name = component->Name();
    node.ClassName = component->ClassName();
    if (IsReservedWord(node.Name))
      RaiseFormWriteError("", "the component name " + node.Name + " is a reserved word of form data");
    // csWriting is visible to stored rules and getters while the component is written.
    component->IncludeState(csWriting);
    try {
      WriteProperties(component, "", node.Properties, 0);
      component->GetChildren([&](TComponent* child) { node.Children.push_back(WriteComponent(child)); },
                             FRoot);
    } catch (...) {
      component->ExcludeState(csWriting);
      throw;
    }
    component->ExcludeState(csWriting);
    return node;
  }

  void WriteProperties(TObject* object, const String& prefix, std::vector<TFormProperty>& out, int depth) {
    if (depth > kFormMaxDepth) RaiseFormWriteError(prefix, "sub-objects nested deeper than 64 levels");
    const bool isComponent = dynamic_cast<TComponent*>(object) != nullptr;
    for (const TPropInfo* info : GetPropList(object)) {
      // A component's name is written in its object header.
      if (isComponent && strcasecmp(info->Name.c_str(), "Name") == 0) continue;
      const String name = prefix + info->Name;
      try {
        WriteProperty(object, *info, name, out, depth);
      } catch (const EFormWriteError&) {
        throw;
      } catch (const Exception& e) {
        RaiseFormWriteError(name, e.Message());
      }
    }
  }

  void WriteProperty(TObject* object, const TPropInfo& info, const String& name,
                     std::vector<TFormProperty>& out, int depth) {
    if (!IsStoredProp(object, info)) return;
    auto add = [&](TFormValue v) { out.push_back({0, name, std::move(v)}); };
    switch (info.Kind) {
      case pkPersistent:
        if (TObject* sub = detail::ObjectOf(info.Get(object)))
          WriteProperties(sub, name + ".", out, depth + 1);
        return;
      case pkStrings:
        if (auto* strings = dynamic_cast<TStrings*>(detail::ObjectOf(info.Get(object)))) {
          if (strings->Count() == 0) return;
          TFormValue list = TFormValue::MakeList();
          for (int i = 0; i < strings->Count(); ++i)
            list.Values.push_back(TFormValue::MakeString(strings->Strings(i)));
          out.push_back({0, name + ".Strings", std::move(list)});
        }
        return;
      case pkCollection:
        if (auto* collection = dynamic_cast<TCollection*>(detail::ObjectOf(info.Get(object)))) {
          if (collection->Count() == 0) return;
          TFormValue items = TFormValue::MakeCollection();
          for (int i = 0; i < collection->Count(); ++i) {
            TFormItem item;
            WriteProperties(collection->Items(i), "", item.Properties, depth + 1);
            items.Items.push_back(std::move(item));
          }
          add(std::move(items));
        }
        return;
      case pkEvent: {
        String method = info.EventName(object);
        if (!method.empty()) add(TFormValue::MakeIdent(method));
        return;
      }
      default:
        break;
    }
    // A value that could not be read back is not written.
    if (info.ReadOnly()) return;
    TPropValue value = info.Get(object);
    switch (info.Kind) {
      case pkInteger: {
        String ident = info.IdentOf(detail::OrdinalOf(value));
        return add(ident.empty() ? TFormValue::MakeInt(detail::OrdinalOf(value)) : TFormValue::MakeIdent(ident));
      }
      case pkFloat:
        return add(TFormValue::MakeFloat(detail::FloatOf(value)));
      case pkString:
        return add(TFormValue::MakeString(detail::StringOf(value)));
      case pkBinary:
        if (!detail::BytesOf(value).empty()) add(TFormValue::MakeBinary(detail::BytesOf(value)));
        return;
      case pkBool:
      case pkEnum:
        return add(TFormValue::MakeIdent(EnumName(info, detail::OrdinalOf(value), name)));
      case pkChar: {
        int64_t code = detail::OrdinalOf(value) & 0xFF;
        return add(code >= ' ' && code < 127 ? TFormValue::MakeString(String(1, char(code)))
                                             : TFormValue::MakeInt(code));
      }
      case pkSet:
        return add(SetValue(info, uint64_t(detail::OrdinalOf(value)), name));
      case pkColor:
        return add(ColorValue(TColor(detail::OrdinalOf(value))));
      case pkComponent: {
        auto* target = dynamic_cast<TComponent*>(detail::ObjectOf(value));
        if (target) add(TFormValue::MakeIdent(ReferenceName(target, name)));
        return;
      }
      default:
        return;
    }
  }

  static String EnumName(const TPropInfo& info, int64_t ordinal, const String& name) {
    const TEnumInfo& names = info.EnumType ? *info.EnumType : BoolEnumInfo();
    String s = names.NameOf(ordinal);
    if (s.empty())
      RaiseFormWriteError(name, "value " + std::to_string(ordinal) + " has no name in " + names.TypeName);
    return s;
  }

  static TFormValue SetValue(const TPropInfo& info, uint64_t bits, const String& name) {
    if (!info.EnumType) RaiseFormWriteError(name, "the set property has no value names");
    TFormValue v = TFormValue::MakeSet({});
    for (int i = 0; i < 64; ++i)
      if (bits & (uint64_t{1} << i)) v.Names.push_back(EnumName(info, i, name));
    return v;
  }

  // A colour goes by its cl name when it has one, otherwise as the 32-bit
  // pattern in hex ($00BBGGRR), as colours are usually read by people.
  static TFormValue ColorValue(TColor color) {
    String ident;
    if (ColorToIdent(color, ident)) return TFormValue::MakeIdent(ident);
    TFormValue v = TFormValue::MakeInt(int64_t(uint32_t(color)));
    v.Hex = true;
    return v;
  }

  // Components of this form go by their name; the root by its own; a
  // component of another form as Form2.Button1.
  String ReferenceName(TComponent* target, const String& name) {
    if (target->Name().empty())
      RaiseFormWriteError(name, "the referenced " + target->ClassName() + " has no name");
    if (target == FRoot) return target->Name();
    if (target->Owner() == FRoot) {
      FReferences.emplace_back(target, name);
      return target->Name();
    }
    TComponent* owner = target->Owner();
    if (!owner || owner->Name().empty())
      RaiseFormWriteError(name, "the referenced component " + target->Name() + " belongs to no named owner");
    return owner->Name() + "." + target->Name();
  }

  TComponent* FRoot;
  std::set<TComponent*> FWritten;
  std::vector<std::pair<TComponent*, String>> FReferences;  // to components of this form
};

}  // namespace

TFormObject WriteComponentToTree(TComponent* root) {
  return TWriter(root).WriteRoot();
}

String WriteComponentToText(TComponent* root) {
  return WriteFormText(WriteComponentToTree(root));
}

void WriteFormData(TStream& stream, TComponent* root) {
  String text = WriteComponentToText(root);
  stream.WriteBuffer(text.data(), int64_t(text.size()));
}

}  // namespace velmora

/*
 * Compares the declared property defaults of an object with the values it holds and returns a line
 * of text for each difference. Check walks the property list and calls itself for sub-objects,
 * extending the dotted prefix and adding to one shared result list. The class overload creates an
 * object, runs the same walk and deletes the object.
 */
#include "platform/streaming/DefaultsCheck.h"

#include "platform/base/Properties.h"
#include "platform/base/TComponent.h"

namespace velmora {

namespace {

String ValueText(const TPropInfo& prop, const TPropValue& value) {
  if (const auto* i = std::get_if<int64_t>(&value)) {
    // A set's value can combine several members, so it is shown as a number, as is an enum value
    // without a name.
    if (prop.EnumType && prop.Kind != pkSet) {
      String name = prop.EnumType->NameOf(*i);
      if (!name.empty()) return name;
    }
    return std::to_string(*i);
  }
  if (const auto* d = std::get_if<double>(&value)) return std::to_string(*d);
  if (const auto* s = std::get_if<std::string>(&value)) return "'" + *s + "'";
  if (const auto* o = std::get_if<TObject*>(&value)) return *o ? (*o)->ClassName() : "nil";
  return "?";
}

void Check(const TObject* object, const String& prefix, std::vector<String>& out, int depth) {
  if (depth > 16) return;  // sub-objects referring in a circle
  for (const TPropInfo* p : GetPropList(object)) {
    if (p->Kind == pkPersistent) {
      // Prefixes add up on the way down: "Font." and "Size" report as "Font.Size". A null
      // sub-object is skipped.
      if (TObject* sub = detail::ObjectOf(p->Get(object))) Check(sub, prefix + p->Name + ".", out, depth + 1);
      continue;
    }
    if (!p->HasDefault || p->IsSubObject() || p->Kind == pkEvent) continue;
    if (IsDefaultPropValue(object, *p)) continue;
    out.push_back(prefix + p->Name + ": default " + ValueText(*p, p->Default) + ", new object holds " +
                  ValueText(*p, p->Get(object)));
  }
}

}  // namespace

std::vector<String> FindDefaultMismatches(const TObject* fresh) {
  std::vector<String> out;
  Check(fresh, "", out, 0);
  return out;
}

std::vector<String> FindDefaultMismatches(TClass cls, TComponent* owner) {
  TObject* object = cls->Create(owner);
  std::vector<String> out = FindDefaultMismatches(object);
  // A component goes through its own two-phase delete.
  if (auto* component = dynamic_cast<TComponent*>(object))
    delete component;
  else
    delete object;
  return out;
}

}  // namespace velmora

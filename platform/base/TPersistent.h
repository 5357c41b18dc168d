#pragma once
// TPersistent: objects that can be copied with Assign and streamed as
// sub-objects of a component.
#include <string>

#include "platform/base/TObject.h"

namespace velmora {

class TPersistent : public TObject {
  VELMORA_CLASS(TPersistent, TObject)
 public:
  TPersistent() = default;

  // Copies Source into this object. The default asks Source->AssignTo(this);
  // a pair that knows no copy raises EConvertError "Cannot assign a X to a Y".
  virtual void Assign(const TPersistent* Source);
  // The dotted path that names this object from its root ("Form1.Font").
  virtual std::string GetNamePath() const;

 protected:
  virtual void AssignTo(TPersistent* Dest) const;
  // The object that owns this one, for GetNamePath.
  virtual TPersistent* GetOwner() const { return nullptr; }
};

}  // namespace velmora

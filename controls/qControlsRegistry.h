#pragma once
// Keeps every skinned control class of this folder in the program and in the
// class registry, so that form data naming only their class names finds them
// (a static library drops object files nothing refers to).
namespace velmora {
void RegisterControlsClasses();
}  // namespace velmora

#pragma once
// The demo's program icon: Velmora's own, drawn by tools/icongen and compiled
// in as the resource VELMORA (resources/demo/VELMORA.ico).
namespace velmora {

// Makes it the application's icon, so every form without one of its own
// shows it in its title and on the desktop's task bar.
void UseDemoIcon();

}  // namespace velmora

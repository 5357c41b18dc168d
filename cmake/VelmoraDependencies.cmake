# Third-party libraries, found through pkg-config so that the installed
# package config can find them again the same way.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(VELMORA_FREETYPE REQUIRED IMPORTED_TARGET GLOBAL freetype2)
pkg_check_modules(VELMORA_FONTCONFIG REQUIRED IMPORTED_TARGET GLOBAL fontconfig)
pkg_check_modules(VELMORA_JPEG REQUIRED IMPORTED_TARGET GLOBAL libjpeg)
pkg_check_modules(VELMORA_PNG REQUIRED IMPORTED_TARGET GLOBAL libpng)
pkg_check_modules(VELMORA_PIXMAN REQUIRED IMPORTED_TARGET GLOBAL pixman-1)
pkg_check_modules(VELMORA_SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
# The SDL backend tells X11 window managers what SDL does not (owners, modal
# state, size hints, gravity).
pkg_check_modules(VELMORA_X11 REQUIRED IMPORTED_TARGET GLOBAL x11)
# Window shapes go to the X server through its shape extension.
pkg_check_modules(VELMORA_XEXT REQUIRED IMPORTED_TARGET GLOBAL xext)

# The package: find_package(Velmora) after install, and pkg-config's velmora.pc.
include(CMakePackageConfigHelpers)

install(TARGETS ${VELMORA_LIBRARIES} velmora EXPORT VelmoraTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The public headers of every layer: not the private *_p.h ones, which no
# public header includes, and not the helpers of our own tests.
get_property(_header_dirs GLOBAL PROPERTY VELMORA_HEADER_DIRS)
get_property(_test_only GLOBAL PROPERTY VELMORA_TEST_ONLY_HEADERS)
foreach(dir IN LISTS _header_dirs)
  file(GLOB _headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${dir}/*.h)
  list(FILTER _headers EXCLUDE REGEX "_p\\.h$")
  if(_test_only)
    list(REMOVE_ITEM _headers ${_test_only})
  endif()
  if(_headers)
    install(FILES ${_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velmora/${dir})
  endif()
endforeach()
install(EXPORT VelmoraTargets NAMESPACE Velmora::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Velmora)
# The shipped skins, for programs to copy beside themselves.
set(VELMORA_SKINS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/velmora/skins)
install(DIRECTORY skins/ DESTINATION ${VELMORA_SKINS_INSTALL_DIR})
configure_package_config_file(cmake/VelmoraConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VelmoraConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Velmora
  PATH_VARS VELMORA_SKINS_INSTALL_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VelmoraConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VelmoraConfig.cmake
  ${PROJECT_BINARY_DIR}/VelmoraConfigVersion.cmake
  cmake/VelmoraDependencies.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Velmora)

# Static libraries in link order, top layer first: no layer links to one
# above it (the layer check sees to that), so this plain order resolves
# every reference without a linker group.
set(_libs "")
foreach(lib IN LISTS VELMORA_LIBRARIES)
  set(_libs "-l${lib} ${_libs}")
endforeach()
set(VELMORA_PC_LIBS "${_libs}")
# The prefix is the one installed to, which `cmake --install --prefix` may
# choose after configuring: the file is finished when it is installed.
foreach(kind LIBDIR INCLUDEDIR DATADIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
    set(VELMORA_PC_${kind} "${CMAKE_INSTALL_${kind}}")
  else()
    set(VELMORA_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
set(VELMORA_PC_PREFIX "@VELMORA_PC_PREFIX@")
configure_file(cmake/velmora.pc.in ${PROJECT_BINARY_DIR}/velmora.pc.in @ONLY)
install(CODE "set(VELMORA_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
configure_file(${PROJECT_BINARY_DIR}/velmora.pc.in ${PROJECT_BINARY_DIR}/velmora.pc @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/velmora.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

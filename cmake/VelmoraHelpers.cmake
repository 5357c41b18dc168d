# velmora_add_library(NAME DEPS dep...)
#   One library per layer folder (static unless VELMORA_SHARED_LAYERS), made of every .cpp in the folder and
#   its sub-folders. Headers are included from the project root
#   ("platform/base/TObject.h", "foundation/qConst.h").
set(VELMORA_LIBRARIES "" CACHE INTERNAL "")
# The sanitizer build links its many test programs against shared layer
# libraries: statically, each instrumented test would carry its own copy of
# every layer, tens of gigabytes in all. Everything else, and the installed
# package, stays static.
option(VELMORA_SHARED_LAYERS "Build the layer libraries as shared libraries" OFF)
if(VELMORA_SHARED_LAYERS)
  set(VELMORA_LIBRARY_TYPE SHARED)
else()
  set(VELMORA_LIBRARY_TYPE STATIC)
endif()
# GCC 12 reports -Wrestrict falsely for std::string concatenation at -O2.
set(VELMORA_WARNINGS -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# ... and -Warray-bounds falsely for the same concatenations in test bodies.
set(VELMORA_TEST_WARNINGS ${VELMORA_WARNINGS} $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds -Wno-stringop-overflow>)

function(velmora_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(NOT sources)
    # A layer with headers only so far still links.
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} ${VELMORA_LIBRARY_TYPE} ${sources})
  add_library(Velmora::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/velmora>)
  # The headers are C++20: whoever includes them needs it too.
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_compile_options(${name} PRIVATE ${VELMORA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_target_properties(${name} PROPERTIES EXPORT_NAME ${name})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY VELMORA_HEADER_DIRS ${rel})
  set(VELMORA_LIBRARIES ${VELMORA_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# velmora_test_only_headers(file...)
#   Headers of the current layer folder that serve the tests alone (fixtures
#   of a fresh desktop, golden-image helpers): they are not installed.
function(velmora_test_only_headers)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(header IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY VELMORA_TEST_ONLY_HEADERS ${rel}/${header})
  endforeach()
endfunction()

# velmora_add_test(NAME [SERIAL] SOURCES file... DEPS dep...)
#   A GoogleTest executable whose cases each become a ctest test. Tests run
#   with the headless backend and with the test data folder in
#   VELMORA_TEST_DATA. SERIAL tests run alone, never beside other tests.
function(velmora_add_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${VELMORA_TEST_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(TARGET velmora_test_pch)
    # GoogleTest's header is the bulk of every test's compile time.
    target_precompile_headers(${name} REUSE_FROM velmora_test_pch)
  endif()
  target_compile_definitions(${name} PRIVATE
    VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELMORA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VELMORA_BACKEND=headless" RUN_SERIAL ${serial}
    TEST_PREFIX "${name}.")
endfunction()

# velmora_add_subdirectories() adds every sub-folder that has a CMakeLists.txt.
macro(velmora_add_subdirectories)
  file(GLOB _children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child IN LISTS _children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

# velmora_add_tests_in_folder(DEPS dep... [SUPPORT file...])
#   Every *Test.cpp in the current folder becomes its own test executable
#   test_<folder>_<stem>, so that test files can be added without touching
#   this list. SUPPORT files (fixtures, helpers) are compiled once, as an
#   object library linked into each.
function(velmora_add_tests_in_folder)
  cmake_parse_arguments(ARG "" "" "DEPS;SUPPORT" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix ${rel})
  set(deps ${ARG_DEPS})
  if(ARG_SUPPORT)
    set(support test_support_${prefix})
    add_library(${support} OBJECT ${ARG_SUPPORT})
    target_compile_options(${support} PRIVATE ${VELMORA_TEST_WARNINGS})
    target_link_libraries(${support} PUBLIC ${ARG_DEPS} GTest::gtest)
    target_compile_definitions(${support} PRIVATE
      VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      VELMORA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    list(APPEND deps ${support})
  endif()
  foreach(src IN LISTS tests)
    get_filename_component(stem ${src} NAME_WE)
    velmora_add_test(test_${prefix}_${stem} SOURCES ${src} DEPS ${deps})
  endforeach()
endfunction()

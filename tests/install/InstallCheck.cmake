# Runs as a test: installs the pack into a scratch prefix (never the default
# one), then builds and runs the consumer against it twice, once through
# find_package and once through pkg-config, both with the compiler's default
# language standard: the package itself must ask for the one it needs.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed: ${command}\n${out}\n${err}")
  endif()
  message(STATUS "${out}")
endfunction()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The headers: every header an installed header includes is installed too,
# and the tests' own helpers are not.
set(include_root ${prefix}/include/velmora)
file(GLOB_RECURSE headers RELATIVE ${include_root} ${include_root}/*.h)
set(missing "")
foreach(header IN LISTS headers)
  if(header MATCHES "_p\\.h$")
    list(APPEND missing "${header} (a private header) is installed")
  endif()
  file(STRINGS ${include_root}/${header} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT EXISTS ${include_root}/${included})
      list(APPEND missing "${header} includes ${included}, which is not installed")
    endif()
  endforeach()
endforeach()
string(REPLACE "|" ";" TEST_ONLY_HEADERS "${TEST_ONLY_HEADERS}")
foreach(test_only IN LISTS TEST_ONLY_HEADERS)
  if(EXISTS ${include_root}/${test_only})
    list(APPEND missing "${test_only} serves the tests only and is installed")
  endif()
endforeach()
if(missing)
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "installed headers:\n  ${missing}")
endif()

# find_package: the consumer project sets no language standard.
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)

# The skin tool comes along, and the shipped skins pass its check.
foreach(skin Daylight Nightfall TransSkin01)
  run(${prefix}/bin/velmora-skin check ${prefix}/share/velmora/skins/${skin})
endforeach()

# The programs of the getting-started page, run on the headless desktop
# (where the loop ends once nothing is left to do) with the shipped skins.
set(ENV{VELMORA_BACKEND} headless)
foreach(example hello hello-form-data)
  run(${CMAKE_COMMAND} -S ${EXAMPLES_DIR}/${example} -B ${WORK_DIR}/${example} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix})
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/${example})
  run(${WORK_DIR}/${example}/${example})
endforeach()

# pkg-config: the compiler with what the package prints and nothing else.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
execute_process(COMMAND pkg-config --cflags velmora OUTPUT_VARIABLE cflags RESULT_VARIABLE rc
  OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND pkg-config --libs velmora OUTPUT_VARIABLE libs RESULT_VARIABLE rc2
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "pkg-config does not find velmora in ${prefix}/${LIBDIR}/pkgconfig")
endif()
if(NOT cflags MATCHES "-I${include_root}( |$)")
  message(FATAL_ERROR "velmora.pc does not point at the prefix it was installed to: ${cflags}")
endif()
separate_arguments(cflags UNIX_COMMAND "${cflags}")
separate_arguments(libs UNIX_COMMAND "${libs}")
# The libraries in the order pkg-config prints them, top layer first, with
# no linker group around them: no layer refers to one above it.
run(${CXX} ${cflags} ${CONSUMER_DIR}/main.cpp -o ${WORK_DIR}/consumer-pc ${libs})
run(${WORK_DIR}/consumer-pc)
execute_process(COMMAND pkg-config --variable=skinsdir velmora OUTPUT_VARIABLE skinsdir
  OUTPUT_STRIP_TRAILING_WHITESPACE)
run(${CXX} ${cflags} ${EXAMPLES_DIR}/hello/main.cpp -o ${WORK_DIR}/hello-pc ${libs})
run(${WORK_DIR}/hello-pc ${skinsdir} Nightfall)

# A staged install (DESTDIR) names the prefix it is meant for, not the stage.
set(ENV{DESTDIR} ${WORK_DIR}/stage)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /opt/velmora)
file(STRINGS ${WORK_DIR}/stage/opt/velmora/${LIBDIR}/pkgconfig/velmora.pc staged REGEX "^prefix=")
if(NOT staged STREQUAL "prefix=/opt/velmora")
  message(FATAL_ERROR "a staged velmora.pc says ${staged}, not prefix=/opt/velmora")
endif()
unset(ENV{DESTDIR})

# Fails unless docs/getting-started.md holds these files of docs/examples/
# in one piece, as it is on disk.
file(READ ${SOURCE_DIR}/docs/getting-started.md page)
set(examples hello/main.cpp hello/CMakeLists.txt hello-form-data/main.cpp)
foreach(example IN LISTS examples)
  file(READ ${SOURCE_DIR}/docs/examples/${example} text)
  string(FIND "${page}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "docs/getting-started.md does not show docs/examples/${example} as it is: "
                        "copy the file into the page again")
  endif()
endforeach()

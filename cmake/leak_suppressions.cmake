# Sanitizer builds: links the leak suppressions of tests/lsan.supp into every
# executable, so any of them exits clean when run by hand, not only under
# ctest's environment. Call once at the end of the top-level CMakeLists.txt,
# after every target exists.

function(talveno_link_into_executables directory library)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE ${library})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    talveno_link_into_executables(${subdirectory} ${library})
  endforeach()
endfunction()

function(talveno_build_in_leak_suppressions)
  set(list ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(READ ${list} TALVENO_LSAN_SUPPRESSIONS)
  set(source ${PROJECT_BINARY_DIR}/leak_suppressions.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.cpp.in ${source} @ONLY)
  add_library(talveno_leak_suppressions OBJECT ${source})
  talveno_link_into_executables(${PROJECT_SOURCE_DIR} talveno_leak_suppressions)
endfunction()

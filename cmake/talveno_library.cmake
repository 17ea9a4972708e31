# Each folder of src/ is one library that sees only the folders it declares.
# A library's headers are reached as "folder/name.h" through an include root
# of its own (a link named after the folder), so an include of a folder that
# was not linked fails to compile instead of only failing to link.

# talveno_include_root(TARGET): makes the current folder's headers visible to
# TARGET and to whatever links it.
function(talveno_include_root target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})  # a folder of headers only
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# talveno_library(NAME SOURCES file... [DEPENDS library...] [PRIVATE_DEPENDS
# library...]): a static library of the current folder's sources, linking the
# libraries it depends on: DEPENDS those its headers need, which whatever
# links it sees too, PRIVATE_DEPENDS those only its sources use.
function(talveno_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_library(${name} STATIC ${ARG_SOURCES})
  talveno_include_root(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS} talveno_warnings)
endfunction()

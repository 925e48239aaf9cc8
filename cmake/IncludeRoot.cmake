# An include root that holds only the named source folders: a folder of links in the build tree, so a
# target given it can include "platform/…" but not "engine/…" (the compiler finds no such file).
# dh_include_root(<var> <name> <folder>...) sets <var> to the root's path.
function(dh_include_root out name)
  set(root "${CMAKE_BINARY_DIR}/include-roots/${name}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT IS_SYMLINK "${root}/${folder}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

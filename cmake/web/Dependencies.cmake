# The browser build's dependencies under emcmake, with the imported target names the desktop build gets
# from pkg-config and find_package (which find no Debian package there):
# - header-only libraries (glm, nlohmann json, stb) from a folder that holds only their headers, linked
#   from /usr/include, so no other system header reaches em++;
# - Bullet compiled with em++ from Debian's source package (tools/install-web-deps fetches it);
# - OpenGL ES 3, GLFW and OpenAL from emscripten itself (WebGL 2, its GLFW and its OpenAL).
set(DREADHOUSE_WEB_SRC "${CMAKE_SOURCE_DIR}/build/web-src" CACHE PATH "Where Bullet's Debian source is unpacked")

set(web_headers "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${web_headers}/stb")
foreach(dir glm nlohmann)
  file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
endforeach()
file(GLOB stb_headers /usr/include/stb/*.h)
foreach(header IN LISTS stb_headers)
  get_filename_component(name "${header}" NAME)
  file(CREATE_LINK "${header}" "${web_headers}/stb/${name}" SYMBOLIC)
endforeach()

function(header_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARGN})
endfunction()
header_target(glm::glm "${web_headers}")
header_target(nlohmann_json::nlohmann_json "${web_headers}")
# Debian's libstb carries the implementations; here one source file of ours defines them.
add_library(dh_stb STATIC "${CMAKE_SOURCE_DIR}/platforms/web/StbImplementations.cpp")
target_include_directories(dh_stb SYSTEM PUBLIC "${web_headers}/stb")
add_library(PkgConfig::STB ALIAS dh_stb)
# libc++ 13 has only <experimental/coroutine>: a shim on the include path gives <coroutine>.
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/platforms/web/include")

# Threads come with -pthread, given to every compile and link.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

add_library(PkgConfig::GLESV2 INTERFACE IMPORTED GLOBAL)
target_link_options(PkgConfig::GLESV2 INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(PkgConfig::GLFW INTERFACE IMPORTED GLOBAL)
target_link_options(PkgConfig::GLFW INTERFACE -sUSE_GLFW=3)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED GLOBAL)
target_link_libraries(PkgConfig::OPENAL INTERFACE openal)

file(GLOB bullet_src LIST_DIRECTORIES true "${DREADHOUSE_WEB_SRC}/bullet-*/src")
if(NOT bullet_src)
  message(FATAL_ERROR "No Bullet source under ${DREADHOUSE_WEB_SRC}: run tools/install-web-deps")
endif()
list(GET bullet_src 0 bullet_src)
file(GLOB_RECURSE bullet_sources CONFIGURE_DEPENDS
     "${bullet_src}/LinearMath/*.cpp" "${bullet_src}/BulletCollision/*.cpp" "${bullet_src}/BulletDynamics/*.cpp")
add_library(dh_bullet STATIC ${bullet_sources})
target_include_directories(dh_bullet SYSTEM PUBLIC "${bullet_src}")
target_compile_options(dh_bullet PRIVATE -w -O2)
add_library(PkgConfig::BULLET ALIAS dh_bullet)

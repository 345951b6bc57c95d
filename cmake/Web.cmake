# The game in a browser: emscripten, with the SDL2 family that
# scripts/web-libraries.sh builds from Debian's sources into one prefix.
# The libraries become the imported targets the desktop build finds, so the
# rest of the build is the same; emscripten's own ports are never used.
set(TENWEEKS_WEB_LIBRARIES "${PROJECT_SOURCE_DIR}/build/web-libraries/prefix"
    CACHE PATH "the SDL2 family built for the browser")
set(TENWEEKS_WEB_OUTPUT "${PROJECT_SOURCE_DIR}/build/web"
    CACHE PATH "where the page and its files go")
if(NOT EXISTS "${TENWEEKS_WEB_LIBRARIES}/lib/libSDL2.a")
  message(FATAL_ERROR "No SDL2 for the browser in ${TENWEEKS_WEB_LIBRARIES}: run scripts/web.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${TENWEEKS_WEB_LIBRARIES}")
list(APPEND CMAKE_PREFIX_PATH "${TENWEEKS_WEB_LIBRARIES}")

# One static library each, linked by its path (a -l name would be taken for
# emscripten's port of it).
function(tenweeks_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${TENWEEKS_WEB_LIBRARIES}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${TENWEEKS_WEB_LIBRARIES}/include/SDL2")
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()
tenweeks_web_library(SDL2::SDL2 libSDL2.a)
tenweeks_web_library(tenweeks_web_freetype libfreetype.a)
tenweeks_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
tenweeks_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 tenweeks_web_freetype)
tenweeks_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)

# The folders' own find_package() calls find these targets in place.
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  string(TOLOWER ${package} lower)
  file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config.cmake"
       "# ${package} for the browser: cmake/Web.cmake defines its target.\n")
endforeach()

# nlohmann's JSON, header-only, from Debian's package: its headers alone,
# copied beside the build, so no path of the machine's own headers reaches
# the browser build.
set(TENWEEKS_JSON_HEADERS /usr/include/nlohmann CACHE PATH "Debian's nlohmann-json3-dev headers")
file(COPY ${TENWEEKS_JSON_HEADERS} DESTINATION ${CMAKE_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/web-include)
file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config.cmake"
     "# nlohmann_json for the browser: cmake/Web.cmake defines its target.\n")
file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config-version.cmake"
     "set(PACKAGE_VERSION 3)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
# pkg-config sees only web/pkgconfig (the preset says so): cpp-httplib is
# the stand-in of web/include there.

# The tests run under node, one suite a process, on the machine's files.
set(TENWEEKS_WEB_NODE "/usr/bin/node;--no-experimental-fetch" CACHE STRING "node and its options")
add_link_options(-sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)

# The browser build (emcmake cmake ...): the libraries that the desktop
# finds with pkg-config come from TOYBOX_WEB_PREFIX (SDL2, Box2D and Bullet
# built for the browser by scripts/web), from emscripten itself (WebGL2 for
# OpenGL ES 3.0, OpenAL, fetch, IndexedDB) or are header-only from the
# host's Debian packages (nlohmann-json, stb). The same imported targets as
# on the desktop are defined, so that no module's CMakeLists.txt changes.
set(TOYBOX_WEB_PREFIX "" CACHE PATH "Where scripts/web installed SDL2, Box2D and Bullet built for the browser")
if(NOT EXISTS "${TOYBOX_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "TOYBOX_WEB_PREFIX (${TOYBOX_WEB_PREFIX}) has no SDL2 built for the browser: run scripts/web")
endif()

# Exceptions are real (emscripten ignores them by default and aborts on a
# throw). Routines hand over to each other with tail calls (symmetric
# transfer of coroutines), which WebAssembly has as a feature of its own:
# every current browser runs it.
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)

function(toybox_web_library NAME)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${NAME} INTERFACE IMPORTED GLOBAL)
  # SDL2's headers go before emscripten's own old SDL headers, which its
  # compiler puts on every include path.
  target_include_directories(${NAME} INTERFACE ${L_INCLUDES})
  target_link_libraries(${NAME} INTERFACE ${L_LIBS})
  target_link_options(${NAME} INTERFACE ${L_OPTIONS})
endfunction()

set(prefix ${TOYBOX_WEB_PREFIX})
toybox_web_library(PkgConfig::SDL2 INCLUDES ${prefix}/include/SDL2 LIBS ${prefix}/lib/libSDL2.a)
toybox_web_library(PkgConfig::BOX2D INCLUDES ${prefix}/include LIBS ${prefix}/lib/libbox2d.a)
toybox_web_library(PkgConfig::BULLET INCLUDES ${prefix}/include/bullet
                   LIBS ${prefix}/lib/libBulletSoftBody.a ${prefix}/lib/libBulletDynamics.a
                        ${prefix}/lib/libBulletCollision.a ${prefix}/lib/libLinearMath.a)
# WebGL 2 is OpenGL ES 3.0; emscripten's headers and library serve both.
toybox_web_library(PkgConfig::GLES OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
toybox_web_library(PkgConfig::EGL)
toybox_web_library(PkgConfig::OPENAL LIBS openal)
# stb's code is the app's own toybox_stb (the main CMakeLists.txt).
toybox_web_library(PkgConfig::STB LIBS toybox_stb)

# nlohmann-json's folder alone, not all of /usr/include (the host's C headers).
set(json_include ${PROJECT_BINARY_DIR}/web_include)
file(MAKE_DIRECTORY ${json_include})
if(NOT EXISTS ${json_include}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${json_include}/nlohmann SYMBOLIC)
endif()
toybox_web_library(nlohmann_json::nlohmann_json INCLUDES ${json_include})

# toybox_web_page(<target>): links the app as build/web/index.html with its
# .js, .wasm and .data (the packed font) beside it, from web/shell.html.
function(toybox_web_page TARGET)
  set(font /usr/share/fonts/truetype/dejavu)
  set_target_properties(${TARGET} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_options(${TARGET} PRIVATE
    "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/web/shell.html"
    "SHELL:--preload-file ${font}/DejaVuSans.ttf@${font}/DejaVuSans.ttf"
    "SHELL:--preload-file ${font}/DejaVuSans-Bold.ttf@${font}/DejaVuSans-Bold.ttf"
    -sMINIFY_HTML=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sFETCH=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_toybox_driver,_toybox_back
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS)
  set_property(TARGET ${TARGET} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/shell.html)
endfunction()

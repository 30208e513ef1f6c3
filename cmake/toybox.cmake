# toybox_module(NAME <name> [DEPS <targets>...])
# One static library per directory: every .cpp beside the CMakeLists.txt that
# calls it. Headers are included from the repository root
# ("engine/core/scene.h"). A directory with headers only is an interface
# library.
# toybox_precompiled_headers(NAME <name> [DEPS <targets>...] [HEADERS <headers>...])
# Headers nearly every translation unit parses (the standard library's
# containers and nlohmann-json, which reflection needs in every behaviour
# header: three seconds a file in the sanitized build) are precompiled once
# per build and shared by every library and test program.
function(toybox_precompiled_headers)
  cmake_parse_arguments(P "" "NAME" "DEPS;HEADERS" ${ARGN})
  file(WRITE ${PROJECT_BINARY_DIR}/${P_NAME}.cpp "// Holds the shared precompiled header.\n")
  add_library(${P_NAME} STATIC ${PROJECT_BINARY_DIR}/${P_NAME}.cpp)
  target_link_libraries(${P_NAME} PRIVATE ${P_DEPS})
  target_precompile_headers(${P_NAME} PRIVATE
    <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp> ${P_HEADERS})
endfunction()

# Uses the shared precompiled header of the libraries (or of the tests).
function(toybox_use_precompiled_headers TARGET FROM)
  target_precompile_headers(${TARGET} REUSE_FROM ${FROM})
endfunction()

# toybox_folders(<out> <glob>)
# The folders (relative to the repository root, sorted) that hold a file
# matching <glob>, such as every game folder with its CMakeLists.txt.
function(toybox_folders OUT GLOB)
  file(GLOB files RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${GLOB})
  set(folders "")
  foreach(f ${files})
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND folders ${d})
  endforeach()
  list(SORT folders)
  set(${OUT} ${folders} PARENT_SCOPE)
endfunction()

# The library name of a folder: games/toys/cans -> toybox_games_toys_cans.
function(toybox_folder_library OUT FOLDER)
  string(REPLACE "/" "_" name "toybox_${FOLDER}")
  set(${OUT} ${name} PARENT_SCOPE)
endfunction()

# toybox_game([DEPS <targets>...])
# A game's library, named after its folder, from the .cpp files beside the
# CMakeLists.txt. When the folder has a rules/ subfolder, its .cpp files are
# the game's pure rules: a library of their own (<name>_rules) that links
# nothing of the engine, so that the linker keeps them pure; the game links
# it. The catalogue links every game.
function(toybox_game)
  cmake_parse_arguments(G "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  toybox_folder_library(name ${folder})
  set(deps ${G_DEPS} toybox_common_host)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/rules)
    file(GLOB rules CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/rules/*.cpp)
    add_library(${name}_rules STATIC ${rules})
    toybox_use_precompiled_headers(${name}_rules toybox_pch)
    target_include_directories(${name}_rules PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_rules PUBLIC toybox_rules_support)
    list(APPEND deps ${name}_rules)
  endif()
  toybox_module(NAME ${name} DEPS ${deps})
  set_property(GLOBAL APPEND PROPERTY TOYBOX_GAME_LIBRARIES ${name})
endfunction()

function(toybox_module)
  cmake_parse_arguments(M "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${M_NAME} STATIC ${sources})
    toybox_use_precompiled_headers(${M_NAME} toybox_pch)
    target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()
endfunction()

# toybox_tests(NAME <name> [DIR <folder> | SOURCES <files>...] [DEPS <targets>...])
# One GoogleTest program per test directory (by default the calling one),
# or of the given sources; ctest sees every test case.
function(toybox_tests)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS;SOURCES" ${ARGN})
  if(NOT T_DIR)
    set(T_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(T_SOURCES)
    set(sources ${T_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  toybox_use_precompiled_headers(${T_NAME} toybox_test_pch)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "TOYBOX_BUILD_DIR=${PROJECT_BINARY_DIR}")
endfunction()

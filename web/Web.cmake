# The browser build (emcmake, driven by scripts/web.sh): the libraries web.sh built into
# TOLVARY_WEB_SYSROOT, linked by path under the names the desktop build finds them by, and two
# programs: the page (tolvary.html, content and fonts preloaded, the store in IndexedDB) and the
# script runner for node (tolvary-node.js, reading the checkout through node's file system).
# No threads: the work the desktop does on worker threads runs inline (engine/core/Threads.h).
set(TOLVARY_WEB_SYSROOT "" CACHE PATH "the libraries built by scripts/web.sh")
set(TOLVARY_WEB_DATA "" CACHE PATH "the fonts folder made by scripts/web.sh (the emoji font cut)")
if(NOT TOLVARY_WEB_SYSROOT)
  message(FATAL_ERROR "the web build is made by scripts/web.sh (TOLVARY_WEB_SYSROOT unset)")
endif()
set(sys ${TOLVARY_WEB_SYSROOT})

function(tolvary_web_lib name)  # tolvary_web_lib TARGET lib1.a lib2.a ... [INCLUDE dirs...]
  cmake_parse_arguments(W "" "" "LIBS;INCLUDE" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(l ${W_LIBS})
    list(APPEND libs ${sys}/lib/${l})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${sys}/include;${W_INCLUDE}")
endfunction()
tolvary_web_lib(SDL2::SDL2 LIBS libSDL2.a INCLUDE ${sys}/include/SDL2)
tolvary_web_lib(SDL2_image::SDL2_image LIBS libSDL2_image.a libpng16.a libz.a INCLUDE ${sys}/include/SDL2)
tolvary_web_lib(SDL2_ttf::SDL2_ttf LIBS libSDL2_ttf.a libharfbuzz.a libfreetype.a libpng16.a libz.a
  INCLUDE ${sys}/include/SDL2)
tolvary_web_lib(SDL2_mixer::SDL2_mixer LIBS libSDL2_mixer.a INCLUDE ${sys}/include/SDL2)
tolvary_web_lib(box2d::box2d LIBS libbox2d.a)
tolvary_web_lib(SQLite::SQLite3 LIBS libsqlite3.a)
tolvary_web_lib(PkgConfig::FRIBIDI LIBS libfribidi.a INCLUDE ${sys}/include/fribidi)
tolvary_web_lib(PkgConfig::HARFBUZZ LIBS libharfbuzz.a INCLUDE ${sys}/include/harfbuzz)
# Header-only, copied from the system's headers by web.sh (the rest of /usr/include is not for wasm).
tolvary_web_lib(nlohmann_json::nlohmann_json)
set(TWEENY_INCLUDE_DIR ${sys}/include)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # no threads
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)     # the browser's fetch (web/UpdateFetch.cpp)

# <coroutine> onto the library's <experimental/coroutine>; clang's coroutines want tail calls.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_SOURCE_DIR}/web/compat)
add_compile_options(-mtail-call -fwasm-exceptions)
add_link_options(-mtail-call -fwasm-exceptions)

# The update check's GET through the browser (in place of libcurl).
set(TOLVARY_WEB_GAME_SRCS ${CMAKE_CURRENT_SOURCE_DIR}/web/UpdateFetch.cpp)

# The page and the node script runner, made from the program `tolvary` the desktop build defines.
function(tolvary_web_programs)
  target_sources(game PRIVATE ${TOLVARY_WEB_GAME_SRCS})
  target_sources(tolvary PRIVATE ${CMAKE_SOURCE_DIR}/web/Browser.cpp)
  set(common -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']")
  # The page: tolvary.html, .js, .wasm and .data (the content and the fonts, preloaded).
  if(NOT TOLVARY_WEB_DATA)
    message(FATAL_ERROR "TOLVARY_WEB_DATA: the fonts folder web.sh makes")
  endif()
  set_target_properties(tolvary PROPERTIES SUFFIX .html)
  target_link_options(tolvary PRIVATE ${common}
    -sMINIFY_HTML=0
    # SDL 2.26's audio calls these from JavaScript; emscripten 3.1.6 leaves them out otherwise
    # (named in a file: CMake would double the dollar signs).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/audio_funcs.json
    -lidbfs.js
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${TOLVARY_WEB_DATA}/fonts@/usr/share/fonts/truetype/noto")
  # The data file is packed at link time: a changed content file or font links the page again.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/* ${TOLVARY_WEB_DATA}/fonts/*)
  set_property(TARGET tolvary APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js
    ${CMAKE_SOURCE_DIR}/web/shell.html ${packed})

  # The script runner under node: the checkout's files through node's own file system, the
  # process's exit status kept (tolvary-node.js --headless --script tests/levels/X.play).
  get_target_property(app_srcs tolvary SOURCES)
  add_executable(tolvary-node ${app_srcs})
  target_link_libraries(tolvary-node PRIVATE tolvary_all)
  target_link_options(tolvary-node PRIVATE ${common} -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node-pre.js")
  set_property(TARGET tolvary-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node-pre.js)
endfunction()

# The web build: the engine, game and app sources compiled with Emscripten into one page
# (index.html with nitrorider.js and nitrorider.wasm, the install manifest, its icons and the
# offline copy's service worker) in NITRO_WEB_OUT. The libraries come
# from NITRO_WEB_DEPS, built from Debian's source packages by scripts/build-web.sh.
if(NOT NITRO_WEB_DEPS OR NOT NITRO_WEB_OUT)
  message(FATAL_ERROR "the web build is made by scripts/build-web.sh (NITRO_WEB_DEPS and NITRO_WEB_OUT unset)")
endif()
set(deps ${NITRO_WEB_DEPS})
set(web ${PROJECT_SOURCE_DIR}/web)

include_directories(${PROJECT_SOURCE_DIR} ${deps}/include/SDL2) # before Emscripten's own SDL 1 headers
include_directories(SYSTEM ${web}/compat ${deps}/include ${deps}/include/bullet ${deps}/include/imgui
                    ${deps}/include/stb)
# What Emscripten 3.1.6's libraries lack, web/compat adds: coroutines under their C++20
# names, std::bit_cast, std::from_chars for float, renameat2.
add_compile_options(-Wno-deprecated-experimental-coroutine -include ${web}/compat/linux.h)
# Exceptions are caught in one place only (a malformed stored counter); everywhere else a
# throw ends the program as it does with exceptions off, and no call pays for catching.
set(catching "-sEXCEPTION_CATCHING_ALLOWED=[_ZN4game6ShowAd17showAPIRateFinalEv]")
add_compile_options(${catching})

# The desktop's side of each seam that the web build replaces with its Web*.cpp file.
set(desktop_only engine/platform/Window.cpp engine/platform/X11WindowManager.cpp engine/platform/DriverWarmup.cpp engine/platform/DriverModules.cpp
    engine/render/Gl.cpp
    engine/store/SqliteWriterThread.cpp engine/device/BrowserProgram.cpp engine/device/DeviceReachability.cpp
    game/replay/PageGhosts.cpp)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/*.cpp ${PROJECT_SOURCE_DIR}/game/*.cpp
     ${PROJECT_SOURCE_DIR}/app/*.cpp)
foreach(file ${desktop_only})
  list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${file})
endforeach()

add_executable(nitrorider ${sources})
set_target_properties(nitrorider PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${NITRO_WEB_OUT})
target_compile_definitions(nitrorider PRIVATE NITRO_VERSION="${PROJECT_VERSION}")
target_link_libraries(nitrorider PRIVATE ${deps}/lib/libSDL2.a ${deps}/lib/libBulletDynamics.a
                      ${deps}/lib/libBulletCollision.a ${deps}/lib/libLinearMath.a ${deps}/lib/libimgui.a
                      ${deps}/lib/libsqlite3.a ${deps}/lib/libstb.a ${deps}/lib/libRecastDetour.a)

set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
target_link_options(nitrorider PRIVATE
  ${catching}
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  # The frame loop waits for the browser's animation frame in Window::swap; only the
  # functions on that path are rewritten to pause and resume.
  -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT=1 -sASYNCIFY_STACK_SIZE=65536
  -lidbfs.js
  # The page calls the game (ghost files) and reads and writes its files. Not by ccall:
  # with the frame loop paused in Asyncify, ccall answers with a promise of the next frame.
  -sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString,allocateUTF8OnStack]
  # SDL's sound (Web Audio) calls these helpers of Emscripten's JavaScript library.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sdl-helpers.json
  "SHELL:--pre-js ${web}/saves.js"
  "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/config/nitrorider.conf@/config/nitrorider.conf"
  "SHELL:--embed-file ${font}@${font}")
set_property(TARGET nitrorider APPEND PROPERTY LINK_DEPENDS ${web}/saves.js)

# The page, its offline copy's worker, the install manifest and the icons (drawn at build time).
foreach(file index.html sw.js nitrorider.webmanifest)
  configure_file(${web}/${file} ${NITRO_WEB_OUT}/${file} COPYONLY)
endforeach()
add_custom_command(OUTPUT ${NITRO_WEB_OUT}/icon-192.png ${NITRO_WEB_OUT}/icon-512.png
                   COMMAND node ${web}/icon.mjs ${NITRO_WEB_OUT} DEPENDS ${web}/icon.mjs
                   COMMENT "Drawing the app icons")
add_custom_target(nitrorider-icons ALL DEPENDS ${NITRO_WEB_OUT}/icon-192.png ${NITRO_WEB_OUT}/icon-512.png)

# Orvamenu.exe, the player for Windows, built with the cross compiler beside
# the native build: its own CMake project under player/, configured with the
# mingw-w64 toolchain, so that none of the native settings (compilers,
# sanitizers, Qt) reach it. Its icon is drawn by a small native program.
include(ExternalProject)

add_executable(draw_orvicon player/icon/draw_orvicon.cpp)
set(ORV_PLAYER_DIR ${PROJECT_BINARY_DIR}/player)
set(ORV_PLAYER_ICON ${ORV_PLAYER_DIR}/Orvicon.ico)
add_custom_command(OUTPUT ${ORV_PLAYER_ICON}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${ORV_PLAYER_DIR}
                   COMMAND draw_orvicon ${ORV_PLAYER_ICON}
                   DEPENDS draw_orvicon
                   COMMENT "Drawing the player's icon")
add_custom_target(orvicon ALL DEPENDS ${ORV_PLAYER_ICON})

# One build of the player project: NAME is its target, ARCH names the
# toolchain file, DIR its folder, which ends up holding the player beside its
# icon, as the package's share/orvanta/player/ does: ORVANTA_PLAYER_DIR names
# it for Orvdisc --player and F7 run from the build tree.
function(orv_player_project name arch dir)
  ExternalProject_Add(${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/player
    BINARY_DIR ${dir}/build
    # Kept with the build, so that removing the folder starts it afresh.
    STAMP_DIR ${dir}/stamp
    TMP_DIR ${dir}/tmp
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw_${arch}.cmake
               -DCMAKE_BUILD_TYPE=MinSizeRel
               -DORV_ICON=${ORV_PLAYER_ICON}
               -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ${CMAKE_COMMAND} -E copy_if_different <BINARY_DIR>/Orvamenu.exe
                    ${ORV_PLAYER_ICON} ${dir}
    DEPENDS orvicon
    BUILD_BYPRODUCTS ${dir}/build/Orvamenu.exe ${dir}/build/Orvamenu-test.exe
                     ${dir}/build/bare_window.exe ${dir}/Orvamenu.exe)
endfunction()

# The shipped player: 32-bit, so that it runs on 32-bit and 64-bit Windows.
orv_player_project(orvplayer i686 ${ORV_PLAYER_DIR})
set(ORV_PLAYER_EXE ${ORV_PLAYER_DIR}/build/Orvamenu.exe)

# The player's tests run it under Wine. Where this machine's kernel runs no
# 32-bit programs, Wine cannot start the shipped player, and the tests run a
# 64-bit build of the same sources instead (scripts/wine_runs_32bit.sh says
# which; setup.sh installs the 64-bit tools only there).
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/wine_runs_32bit.sh
                RESULT_VARIABLE wine32_status OUTPUT_QUIET ERROR_QUIET)
find_program(ORV_MINGW64_CXX x86_64-w64-mingw32-g++-win32)
if(wine32_status EQUAL 0 OR NOT ORV_MINGW64_CXX)
  set(ORV_TESTED_PLAYER_BITS 32)
  set(ORV_TESTED_PLAYER_DIR ${ORV_PLAYER_DIR})
  add_custom_target(orvplayer_tested DEPENDS orvplayer)
else()
  set(ORV_TESTED_PLAYER_BITS 64)
  set(ORV_TESTED_PLAYER_DIR ${PROJECT_BINARY_DIR}/player64)
  orv_player_project(orvplayer64 x86_64 ${ORV_TESTED_PLAYER_DIR})
  add_custom_target(orvplayer_tested DEPENDS orvplayer64)
  message(STATUS "32-bit programs do not run here: the player's tests run its 64-bit build")
endif()
set(ORV_PLAYER_TEST_EXE ${ORV_TESTED_PLAYER_DIR}/build/Orvamenu-test.exe)

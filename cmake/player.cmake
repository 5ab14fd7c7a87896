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

ExternalProject_Add(orvplayer
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/player
  BINARY_DIR ${ORV_PLAYER_DIR}/build
  # Kept with the build, so that removing build/player/ starts it afresh.
  STAMP_DIR ${ORV_PLAYER_DIR}/stamp
  TMP_DIR ${ORV_PLAYER_DIR}/tmp
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw_i686.cmake
             -DCMAKE_BUILD_TYPE=MinSizeRel
             -DORV_ICON=${ORV_PLAYER_ICON}
             -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
  BUILD_ALWAYS ON
  # build/player/ then holds the player beside its icon, as the package's
  # share/orvanta/player/ does: ORVANTA_PLAYER_DIR names it for Orvdisc
  # --player and F7 run from the build tree.
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy_if_different <BINARY_DIR>/Orvamenu.exe
                  ${ORV_PLAYER_DIR}/Orvamenu.exe
  DEPENDS orvicon
  BUILD_BYPRODUCTS ${ORV_PLAYER_DIR}/build/Orvamenu.exe ${ORV_PLAYER_DIR}/build/Orvamenu-test.exe
                   ${ORV_PLAYER_DIR}/Orvamenu.exe)

set(ORV_PLAYER_EXE ${ORV_PLAYER_DIR}/build/Orvamenu.exe)
set(ORV_PLAYER_TEST_EXE ${ORV_PLAYER_DIR}/build/Orvamenu-test.exe)

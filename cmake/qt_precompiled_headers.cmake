# Nearly every window source and window test includes a few dozen Qt Widgets
# headers, and parsing them is most of what compiling such a file costs, so
# they are compiled twice per build: once for the libraries and the model
# tests, once for the window tests.
set(orv_qt_headers
    <QtWidgets/QtWidgets>
    <string>
    <vector>
    <functional>
    <optional>
    <array>
    <algorithm>
    <memory>)

# A precompiled copy serves every target compiled with the same flags, so
# each kind is made once per build: the first target of the kind makes it and
# the others reuse it.
function(orv_share_qt_pch target kind)
  get_property(carrier GLOBAL PROPERTY orv_qt_pch_${kind})
  if(carrier)
    target_precompile_headers(${target} REUSE_FROM ${carrier})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY orv_qt_pch_${kind} ${target})
  endif()
endfunction()

# The models' sources then see Qt's headers too, and Qt's keyword macros
# would swallow the fields named `slots` they use; those targets use Qt's
# Q_SLOTS / Q_SIGNALS forms, never the keywords. The libraries and the model
# tests share one copy.
function(orv_precompile_qt target)
  orv_share_qt_pch(${target} models ${orv_qt_headers})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# The window tests of a folder are one program, so that Qt is linked once per
# folder, not once per test, and they share one precompiled copy of its
# headers (with every other folder's window tests); CTest still runs each
# test file's class in a process of its own.
#
#   orv_window_tests(editor_window_tests PREFIX editor LABEL editor
#                    SOURCES a_qtest.cpp b_qtest.cpp LIBRARIES orveditor)
#
# adds the program and the tests editor_a_qtest and editor_b_qtest.
function(orv_window_tests program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;LABEL" "SOURCES;LIBRARIES")
  add_executable(${program} ${arg_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/window_test_main.cpp)
  target_link_libraries(${program} PRIVATE ${arg_LIBRARIES} orvtestsupport Qt6::Widgets Qt6::Test)
  orv_share_qt_pch(${program} window_tests ${orv_qt_headers} <QtTest/QtTest>)
  foreach(source ${arg_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    if(name MATCHES "_q?test$")
      add_test(NAME ${arg_PREFIX}_${name} COMMAND ${program} ${name})
      set_tests_properties(${arg_PREFIX}_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                           LABELS ${arg_LABEL})
    endif()
  endforeach()
endfunction()

# Nearly every window source and window test includes a few dozen Qt Widgets
# headers, and parsing them is most of what compiling such a file costs, so
# they are compiled once per library and once per folder of window tests.
set(orv_qt_headers
    <QtWidgets/QtWidgets>
    <string>
    <vector>
    <functional>
    <optional>
    <array>
    <algorithm>
    <memory>)

# The models' sources then see Qt's headers too, and Qt's keyword macros
# would swallow the fields named `slots` they use; those targets use Qt's
# Q_SLOTS / Q_SIGNALS forms, never the keywords.
function(orv_precompile_qt target)
  target_precompile_headers(${target} PRIVATE ${orv_qt_headers})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# The window tests, one small program per file, share one precompiled copy
# per folder: Qt's test library names the folder in a definition, and a copy
# is only taken by programs built with exactly its flags and definitions.
function(orv_window_tests_pch name)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/support/qt_pch_main.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
  target_precompile_headers(${name} PRIVATE ${orv_qt_headers} <QtTest/QtTest>)
endfunction()

function(orv_reuse_qt_pch target from)
  target_precompile_headers(${target} REUSE_FROM ${from})
endfunction()

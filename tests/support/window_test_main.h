#pragma once
// The window tests of one folder are linked into one program; CTest starts it
// once per test class, named by its source file:
//
//   editor_window_tests canvas_window_qtest [Qt Test's own options]
//
// Each file ends with ORV_WINDOW_TEST(ItsClass) where a program of its own
// would end with QTEST_MAIN, and ORV_COMMAND_LINE_TEST(ItsClass) for
// QTEST_GUILESS_MAIN. Every run is still a process of its own, set up as
// QTEST_MAIN sets one up, so no test sees what another left behind.

#include <QtCore/QObject>

#include <memory>

namespace orvtest {

struct WindowTestClass {
    const char* sourceFile; // __FILE__ of the test; its base name names it
    bool needsWidgets;      // QApplication, or QCoreApplication alone
    void (*initMain)();     // the class's static initMain(), run before the application
    std::unique_ptr<QObject> (*make)();
};

// Returns true, so that a namespace-scope constant can call it at start-up.
bool registerWindowTest(const WindowTestClass& test);

template <typename TestObject> void callInitMain() {
    if constexpr (requires { TestObject::initMain(); })
        TestObject::initMain();
}

template <typename TestObject> std::unique_ptr<QObject> makeTest() {
    return std::make_unique<TestObject>();
}

} // namespace orvtest

#define ORV_TEST_JOIN_(a, b) a##b
#define ORV_TEST_JOIN(a, b) ORV_TEST_JOIN_(a, b)
#define ORV_REGISTER_TEST(TestObject, widgets)                                                     \
    namespace {                                                                                    \
    [[maybe_unused]] const bool ORV_TEST_JOIN(registeredTest, __LINE__) =                          \
        orvtest::registerWindowTest({__FILE__, widgets, &orvtest::callInitMain<TestObject>,        \
                                     &orvtest::makeTest<TestObject>});                             \
    }

#define ORV_WINDOW_TEST(TestObject) ORV_REGISTER_TEST(TestObject, true)
#define ORV_COMMAND_LINE_TEST(TestObject) ORV_REGISTER_TEST(TestObject, false)

/*
 * Runs one of several registered window test classes, chosen by the first argument. Classes enter
 * a shared registry through registerWindowTest, which must happen before main looks the name up;
 * main then prepares the class, creates the application it needs and hands the test object to Qt
 * Test.
 */
#include "tests/support/window_test_main.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<orvtest::WindowTestClass>& registry() {
    // Built on first use, so classes can register during static initialisation, whatever order the
    // source files come in.
    static std::vector<orvtest::WindowTestClass> tests;
    return tests;
}

// The directory goes first, so a dot in it cannot be taken for the extension: "tests/a.b/menu.cpp"
// gives "menu".
std::string baseName(const char* path) {
    std::string name = path;
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

const orvtest::WindowTestClass* find(const char* name) {
    for (const auto& test : registry())
        if (baseName(test.sourceFile) == name)
            return &test;
    return nullptr;
}

void listTests(std::FILE* out) {
    for (const auto& test : registry())
        std::fprintf(out, "  %s\n", baseName(test.sourceFile).c_str());
}

} // namespace

bool orvtest::registerWindowTest(const WindowTestClass& test) {
    registry().push_back(test);
    return true;
}

int main(int argc, char** argv) {
    const orvtest::WindowTestClass* test = argc > 1 ? find(argv[1]) : nullptr;
    if (!test) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test options]\nwhere TEST is one of:\n", argv[0]);
        listTests(stderr);
        return 2;
    }
    // Qt Test reads its own options from the second argument on; the test's
    // name is not one of them.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    // Counted before the closing null is added, as argc does not include it. The application keeps
    // references to both, so they are declared before it and outlive it.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    test->initMain();
    std::unique_ptr<QCoreApplication> application;
    if (test->needsWidgets)
        application = std::make_unique<QApplication>(count, arguments.data());
    else
        application = std::make_unique<QCoreApplication>(count, arguments.data());
    application->setAttribute(Qt::AA_Use96Dpi, true);
    // Declared after the application, so the test object is destroyed first.
    const auto object = test->make();
    return QTest::qExec(object.get(), count, arguments.data());
}

/*
 * Keeps a quit request in a flag beside Qt's own quit, which has no effect while no event loop is
 * running.
 */
#include "platform/system/quit_request.h"

#include <QCoreApplication>

namespace orv {
namespace {

bool g_quitRequested = false;

} // namespace

void requestQuit() {
    g_quitRequested = true;
    QCoreApplication::quit();
}

int runUntilQuit() {
    if (g_quitRequested)
        return 0;
    return QCoreApplication::exec();
}

bool quitRequested() {
    return g_quitRequested;
}

void clearQuitRequest() {
    g_quitRequested = false;
}

} // namespace orv

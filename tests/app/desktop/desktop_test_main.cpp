// Entry point of the tests on a real display: the program starts its own display server
// (DESKTOP_SERVER says which: "weston" or "xvfb"), then one QApplication on it.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/app/desktop/display_server.h"

extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const bool wayland = QByteArray(DESKTOP_SERVER) == "weston";
    const auto server = wayland ? DisplayServer::StartWeston() : DisplayServer::StartXvfb();
    if (!server->Running()) {
        fprintf(stderr, "%s\n", qPrintable(server->Failure()));
        return 1;
    }
    server->Export();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

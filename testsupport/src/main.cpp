// The main() of every test binary: an offscreen QApplication and private XDG folders for the
// whole process (CTest runs each test case in a process of its own), and a responder that fails
// the test on any interaction that the test did not answer.

#include "testsupport/environment.h"
#include "testsupport/responder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class UnexpectedInteraction : public framework::Responder {
public:
    int messageBox(const framework::MessageBoxRequest& r) override {
        ADD_FAILURE() << "message box nobody expected: " << r.text.toStdString();
        return framework::IDCANCEL;
    }
    int modalDialog(QDialog& d) override {
        ADD_FAILURE() << "modal dialog nobody expected: " << d.metaObject()->className();
        return framework::IDCANCEL;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs every binary at build time, where there is no display.
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testsupport::TempEnvironment environment;
    QApplication app(argc, argv);
    UnexpectedInteraction unexpected;
    framework::InteractionService::setResponder(&unexpected);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

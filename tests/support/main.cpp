/*
 * Runs all tests in one process, prepared before the Qt application object is created.
 */
#include "driver/driver.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    varnel::Driver::prepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

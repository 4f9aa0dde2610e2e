#pragma once

#include "driver/driver.h"
#include "driver/local_school.h"
#include "driver/steps.h"
#include "platform/platform.h"
#include "support/printers.h"
#include "support/wire.h"

#include <gmock/gmock.h>

namespace varnel {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The app with no school, for small scenes made with app.loadText(). A QML warning fails the test.
class SceneTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(app.faults(), IsEmpty()); }

    Driver app{{}};
};

/// The app on its opening, with a fresh local school. A QML warning fails the test.
class Journey : public testing::Test {
protected:
    void TearDown() override;

    void waitForLoginForm();
    void submitLogin(const QString& user, const QString& password = steps::demoPassword);
    /// From the opening to the book menu.
    void signInAs(const QString& user);

    /// Asks the school behind the app's back: schoolSays("pegaDados&vlr=bestScore_x").
    QString schoolSays(const QString& commandAndParameters);
    /// Whether any file in the app's data folder holds the text.
    bool isStoredInTheClear(const QString& text) const;

    LocalSchool school;
    Driver app{{.service = school.root(), .certificate = school.certificate()}};
    Wire wire;
};

} // namespace varnel

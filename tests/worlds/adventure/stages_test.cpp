#include "driver/recorded_run.h"
#include "platform/scene/camera.h"
#include "platform/storage/files.h"
#include "support/journey.h"
#include "worlds/adventure/scenery/scenery_template.h"

namespace varnel {
namespace {

StageLayout shippedLayout(int stage) {
    QString error;
    const QByteArray text =
        resources::read(QString("content/stages/stage%1.txt").arg(stage)).value();
    return StageLayout::parse(QString::fromUtf8(text), error).value();
}

class ShippedStage : public SceneTest, public testing::WithParamInterface<int> {
protected:
    /// Whether every part that reaches into the view, or nearly, has been built.
    bool viewIsComplete() const {
        constexpr double overhang = 2;
        const Camera& camera = *Component::find<Camera>();
        const double reach = camera.viewSize().width() / 2 + overhang;
        const double centre = camera.node().worldPosition().x();
        for (int number = 1; const StageLayout::Part& part : layout.parts) {
            const bool isSeen =
                part.start < centre + reach && part.start + part.length > centre - reach;
            if (!Node::find(SceneryTemplate::nodeName(number++)) && isSeen)
                return false;
        }
        return true;
    }

    qsizetype starsLaidOut() const {
        qsizetype stars = 0;
        for (const StageLayout::Part& part : layout.parts)
            stars += std::ranges::count(part.pieces, QString("star"), &StageLayout::Piece::kind);
        return stars;
    }

    StageLayout layout = shippedLayout(GetParam());
};

TEST_P(ShippedStage, ItsRecordedRunCollectsEveryStarInTimeAndSeesNoSceneryAppear) {
    app.resize({1600, 720});
    app.load(QString("faseA%1").arg(GetParam()));
    RecordedRun run(app, RecordedRun::ofStage(GetParam()));
    run.frame = [&] {
        app.frame();
        if (gameClock().frame() % 10 == 0 && !viewIsComplete())
            throw DriverError("Scenery is missing from the view");
    };
    run.play();
    EXPECT_EQ(app.text("btSelecionaAdv"), "CONTINUE");
    app.tap("btFechaDicCha");
    run.play();

    ASSERT_TRUE(app.sees("telaNewRecord")) << Node::find("Player").position().x();
    EXPECT_EQ(app.text("numEstrelaTXT"), "30/30");
    EXPECT_THAT(130 - app.text("tempoTxt").toInt(),
                testing::AllOf(testing::Ge(60), testing::Le(100)));
    EXPECT_EQ(starsLaidOut(), 30);
    EXPECT_FALSE(Node::find("Parte1"));
    EXPECT_THAT(app.sounds(), Contains(QString("Sons/Musica/stage%1").arg(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Adventure, ShippedStage, testing::Values(1, 2, 3));

TEST(StageLayout, NothingFromTheCheckpointOnIsRemoved) {
    QString error;
    const StageLayout layout =
        StageLayout::parse("part 50\npart 60\ncheckpoint 5 2\npart 50\npart 50", error).value();
    EXPECT_EQ(layout.parts[1].pieces[0].position, Vec2(55, 2));
    QList<std::pair<int, int>> loadsAndRemovals;
    for (int part = 1; part <= 4; ++part)
        loadsAndRemovals.append({layout.marker(part).partToLoad, layout.marker(part).partToRemove});
    EXPECT_THAT(loadsAndRemovals,
                ElementsAre(std::pair(2, 0), std::pair(3, 1), std::pair(4, 0), std::pair(0, 0)));
}

TEST(StageLayout, AFaultyLineIsRefusedWithItsNumber) {
    for (const char* text : {"\nstar 1 1", "\npart 10", "\npart", "part 50\nstar 1",
                             "part 50\nstar nan 1", "part 50\nprop 1 1 art=../x"}) {
        QString error;
        EXPECT_FALSE(StageLayout::parse(text, error)) << text;
        EXPECT_TRUE(error.startsWith("line 2")) << text;
    }
}

} // namespace
} // namespace varnel

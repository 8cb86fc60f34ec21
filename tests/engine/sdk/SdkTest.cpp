/*
 * Runs the publisher and analytics services against a log in a temporary folder and reads the file
 * back to check its lines and its size.
 */
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/store/Files.h"
#include "engine/store/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace {

class SdkTest : public EngineTest {
protected:
    // `folder` is a member, so it exists before this body opens the log in it.
    SdkTest() { Service<AnalyticsSdk>().Open(folder.Path()); }

    std::string Lines() const { return ReadFile(folder.Path() / "analytics.log"); }

    TemporaryFolder folder;
};

TEST_F(SdkTest, ThePublisherIsReadyAfterAFrameAndLogsItsNotices) {
    auto& publisher = Service<PublisherSdk>();
    int reports = 0;
    publisher.SubscribeOnInitFinished([&](bool, bool) { ++reports; });
    // Subscribing does not report at once; the single report comes with the frames.
    EXPECT_EQ(reports, 0);
    Step(3);
    EXPECT_EQ(reports, 1);

    publisher.GameStarted(4);
    publisher.GameFinished(true, 30, 4);
    EXPECT_EQ(Lines(), "game_started\t4\ngame_finished\t4\n");
}

TEST_F(SdkTest, TheLogStaysUnderItsCapAndKeepsItsNewestLinesWhole) {
    // A line takes about 1,011 bytes (1,006 of name, a tab, the number, a line end), so 600 come
    // to some 606 kB.
    const std::string name = "event:" + std::string(1000, 'x');
    for (int i = 1; i <= 600; ++i) Service<AnalyticsSdk>().DesignEvent(name, i);
    EXPECT_LE(Lines().size(), AnalyticsSdk::kLargestLog);
    EXPECT_TRUE(Lines().starts_with(name));
    EXPECT_TRUE(Lines().ends_with("\t599\n" + name + "\t600\n"));
}

}  // namespace

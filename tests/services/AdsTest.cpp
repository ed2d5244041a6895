// The rewarded-video facade over the stand-in network: which callback runs, what is logged
// and in which order, and what the player sees.
#include "ServicesFixture.h"
#include "services/AdVideoOverlay.h"
#include "ui/popups/ConfirmBox.h"

namespace {

// Drives AdManager over the simulated AdNetwork and checks callbacks, log order and what is on
// screen. A typical test steps past LoadSeconds so that a video is ready, calls ShowRewarded,
// steps past VideoSeconds until the reward is earned, then closes the video, and the success
// callback is expected at that close. Analytics is brought up before the ad manager because the
// event order is read back from the captured log.
class AdsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    ASSERT_TRUE(AnalyticsManager::Instance()->WaitForInit());
    ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    Step();  // the manager's first frame: the network is configured and loads start
  }
  // Ad events in the order they were logged.
  std::vector<std::string> AdEvents() const {
    // A line must begin with the analytics tag, and only the rest is kept: "[Analytics] | EventLog
    // | Ad_Show" comes out as "Ad_Show". Lines from the provider begin with "[Ad/Adivery]" and are
    // left out.
    std::vector<std::string> out;
    const std::string tag = AnalyticsManager::kTag;
    for (auto& l : log)
      if (l.rfind(tag, 0) == 0 && l.find("Ad_") != std::string::npos) out.push_back(l.substr(tag.size()));
    return out;
  }
  AdManager* ads = nullptr;
  int success = 0, fail = 0;
};

TEST_F(AdsTest, EachNetworkStateTakesItsBranch) {
  struct Case {
    const char* mode;
    std::vector<std::string> events;
    bool video, noConnectBox;
    int fail;
  };
  const Case cases[] = {
      {"ok", {"Ad_Request", "Ad_Show"}, true, false, 0},
      {"nofill", {"Ad_Request", "Ad_Fail"}, false, false, 1},
      {"offline", {"Ad_Request"}, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // gtest runs SetUp once per test, so the fixture is cycled by hand to give each case an empty
    // log and reset managers; SetUp also fetches `ads` again.
    TearDown();
    SetUp();
    success = fail = 0;
    // Switched after SetUp, which resets the network, and before the load time is stepped through,
    // so that the load ends under this mode.
    SetAdSimulation(c.mode);
    StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
    // Whether the message was already up when the request was logged.
    bool boxAtRequest = false, requestSeen = false;
    // The sink runs while the line is being logged, inside ShowRewarded, so it catches the state
    // of the box at that moment. A check after the call would see just the final state.
    int watch = tv::Log::AddSink([&](const std::string& l) {
      if (l.find("EventLog | Ad_Request") == std::string::npos) return;
      requestSeen = true;
      boxAtRequest = Active(ConfirmBox::instance.get());
    });
    ads->ShowRewarded([this] { ++success; }, [this] { ++fail; });
    // The sink holds references to locals of this loop pass, so it has to go before they do.
    tv::Log::RemoveSink(watch);
    EXPECT_TRUE(requestSeen);
    EXPECT_FALSE(boxAtRequest);
    EXPECT_EQ(AdEvents(), c.events);
    EXPECT_EQ(AdNetwork::IsShowing(), c.video);
    EXPECT_EQ(fail, c.fail);
    EXPECT_EQ(success, 0);
    ConfirmBox* box = ConfirmBox::instance.get();
    EXPECT_EQ(Active(box), c.noConnectBox);
    if (c.noConnectBox) {
      EXPECT_EQ(box->messegerText->text, Localization::Get("s_NoConnect"));
      EXPECT_EQ(box->titleText->text, Localization::Get("s_Noti"));
    }
  }
}

TEST_F(AdsTest, NoFillReportsTheErrorAndOkLoadsAgain) {
  SetAdSimulation("nofill");
  StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
  EXPECT_FALSE(ads->ad_Adivery->IsRewardedAvailable());
  EXPECT_GE(LogIndex("[Ad/Adivery] | OnError " + std::string(AdProvider_Adivery::kRewardedId) + " no fill"), 0);
  ads->ShowRewarded([this] { ++success; }, nullptr);  // no fail callback: nothing happens
  EXPECT_EQ(LogCount("Ad_Fail"), 0);
  // No load is requested after the switch: one load time later the provider must have a video
  // again by itself.
  SetAdSimulation("ok");
  StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
  EXPECT_TRUE(ads->ad_Adivery->IsRewardedAvailable());
  EXPECT_GE(LogIndex("[Ad/Adivery] | OnRewardedLoaded"), 0);
}

// The second request arrives while the first video is still up. It replaces the kept callbacks
// without opening another video, so the single close pays second = 1 and leaves first at 0.
TEST_F(AdsTest, TwoRequestsBeforeTheCloseRewardOnlyTheSecond) {
  StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
  int first = 0, second = 0;
  ads->ShowRewarded([&] { ++first; }, [this] { ++fail; });
  ASSERT_TRUE(AdNetwork::IsShowing());
  AdVideoOverlay* video = AdNetwork::CurrentVideo();
  ads->ShowRewarded([&] { ++second; }, [this] { ++fail; });
  EXPECT_EQ(AdNetwork::CurrentVideo(), video);  // still the one video
  StepSeconds(AdNetwork::VideoSeconds() + 0.1f);
  ASSERT_TRUE(video->RewardEarned());
  Tap(video->closeBtn.get());
  EXPECT_FALSE(AdNetwork::IsShowing());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(fail, 0);
  EXPECT_EQ(LogCount("EventLog | Ad_Reward"), 1);
  EXPECT_GE(LogIndex("[Ad/Adivery] | OnRewardedClosed " + std::string(AdProvider_Adivery::kRewardedId) +
                     " IsRewarded=true"), 0);
  // The network loads the next video by itself; a request without a success callback pays
  // through the kept one.
  StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
  ads->ShowRewarded(nullptr, nullptr);
  ASSERT_TRUE(AdNetwork::IsShowing());
  StepSeconds(AdNetwork::VideoSeconds() + 0.1f);
  AdNetwork::CurrentVideo()->OnClickClose();
  // One payment from the first close and one from this close make 2.
  EXPECT_EQ(second, 2);
}

TEST_F(AdsTest, ClosingEarlyGivesNothingAndTheBackKeyStopsAtTheVideo) {
  tv::GameObject::Create("Scene")->AddComponent<BaseScenes>();  // the back key's handler
  StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
  ConfirmBox::Notify("s_AdFailed");  // a popup under the video
  StepSeconds(0.6f);
  ads->ShowRewarded([this] { ++success; }, [this] { ++fail; });
  ASSERT_TRUE(AdNetwork::IsShowing());
  AdVideoOverlay* video = AdNetwork::CurrentVideo();
  // Stops about 1.5 s before the end, less a frame or so, which is why the reward is still open
  // and SecondsLeft is above 1.
  StepSeconds(AdNetwork::VideoSeconds() - 1.5f);
  EXPECT_FALSE(video->RewardEarned());
  EXPECT_GT(video->SecondsLeft(), 1.f);
  Back();  // closes the video, not the message below it
  EXPECT_FALSE(AdNetwork::IsShowing());
  EXPECT_EQ(success, 0);
  // Giving up early does not count as a failure, so neither callback runs.
  EXPECT_EQ(fail, 0);
  EXPECT_EQ(LogCount("Ad_Reward"), 0);
  EXPECT_GE(LogIndex("IsRewarded=false"), 0);
  EXPECT_TRUE(Active(ConfirmBox::instance.get()));
  // With the lock still on, the next Back could not reach the message.
  EXPECT_FALSE(BaseScenes::isLockEscape);
  Back();
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(ConfirmBox::instance.get()));
}

TEST_F(AdsTest, TheVideoRunsWhileTheGameIsPaused) {
  StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
  // A scale of 0 stops scaled time while frames go on, so the countdown has to run on unscaled
  // time for the reward to be earned. The load is finished before the pause, and TearDown restores
  // the scale.
  tv::Time::timeScale = 0;
  ads->ShowRewarded([this] { ++success; }, nullptr);
  StepSeconds(AdNetwork::VideoSeconds() + 0.1f);
  ASSERT_TRUE(AdNetwork::CurrentVideo()->RewardEarned());
  AdNetwork::CurrentVideo()->OnClickClose();
  EXPECT_EQ(success, 1);
}

TEST(AdSimulationNames, ParseTheThreeModesOnly) {
  AdSimulation m = AdSimulation::Ok;
  EXPECT_TRUE(ParseAdSimulation("NoFill", &m));
  EXPECT_EQ(m, AdSimulation::NoFill);
  EXPECT_TRUE(ParseAdSimulation("offline", &m));
  EXPECT_EQ(m, AdSimulation::Offline);
  // A refused name returns false and does not touch the output, so m still holds Offline after
  // both bad names.
  EXPECT_FALSE(ParseAdSimulation("", &m));
  EXPECT_FALSE(ParseAdSimulation("fail", &m));
  EXPECT_EQ(m, AdSimulation::Offline);
}

}  // namespace

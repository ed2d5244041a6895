// The message, rating and waiting boxes.
#include "BoxFixture.h"
#include "core/Config.h"
#include "core/DataManager.h"
#include "core/GameEvents.h"

namespace {

// ---- ConfirmBox ------------------------------------------------------------------

struct ConfirmCase {
  // Goes only into the failure trace, to tell which variant broke.
  const char* name;
  int variant;  // 0 Yes, 1 YesNo, 2 YesHasCloseBtn
  // Whether the No button and the close button should be visible.
  bool no, close;
  // A text table key, compared with txtYes->key, so the check does not depend on the language.
  const char* yesLabel;
};

TEST_F(UiBoxesTest, ConfirmVariantsShowTheirButtonsAndYesRunsItsActionOnce) {
  const ConfirmCase cases[] = {
      {"yes", 0, false, false, "s_Ok"},
      {"yes-no", 1, true, false, "s_Yes"},
      {"yes-close", 2, false, true, "s_Ok"},
  };
  // Setup hands back the same box on each pass, so a pass also checks that the last variant's
  // buttons are gone: "yes-close" needs the No button shown by "yes-no" to be hidden again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConfirmBox* box = ConfirmBox::Setup();
    ASSERT_NE(box, nullptr);
    int yes = 0, no = 0, closed = 0;
    box->moreActionOff = [&] { ++closed; };
    if (c.variant == 0) box->AddMessageYes("Title", "Message", [&] { ++yes; });
    if (c.variant == 1) box->AddMessageYesNo("Title", "Message", [&] { ++yes; }, [&] { ++no; });
    if (c.variant == 2) box->AddMessageYesHasCloseBtn("Title", "Message", [&] { ++yes; });
    EXPECT_EQ(box->titleText->text, "Title");
    EXPECT_EQ(box->messegerText->text, "Message");
    EXPECT_TRUE(Active(box->yesBtn));
    EXPECT_EQ(Active(box->noBtn), c.no);
    EXPECT_EQ(Active(box->closeBtn), c.close);
    EXPECT_EQ(box->txtYes->key, c.yesLabel);
    // The panel grows from scale zero, so its buttons have no area to aim at until it has opened.
    StepSeconds(BaseBox::kAppearSeconds);
    Tap(box->yesBtn->transform());
    Tap(box->yesBtn->transform());  // a second tap on the closing box does nothing
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    // Only the four frames of the two taps have passed, so moreActionOff has to run as the close
    // begins, not when the hide ends.
    EXPECT_EQ(closed, 1);
    StepSeconds(ConfirmBox::kCloseSeconds);
    EXPECT_FALSE(Active(box));
    // The callback refers to a counter local to this pass while the box lives on, so it is dropped
    // before the counter goes out of scope.
    box->moreActionOff = nullptr;
  }
}

TEST_F(UiBoxesTest, ConfirmNoAndCloseButtonsCloseWithTheirOwnActions) {
  ConfirmBox* box = ConfirmBox::Setup();
  int yes = 0, no = 0;
  box->AddMessageYesNo("T", "M", [&] { ++yes; }, [&] { ++no; });
  StepSeconds(BaseBox::kAppearSeconds);
  Tap(box->noBtn->transform());
  EXPECT_EQ(no, 1);
  EXPECT_EQ(yes, 0);
  EXPECT_TRUE(box->IsClosing());
  StepSeconds(ConfirmBox::kCloseSeconds);

  int closeAction = 0;
  box = ConfirmBox::Setup();
  // Set before the message is added, so AddMessageYesHasCloseBtn has to leave it in place.
  box->actionCloseButton = [&] { ++closeAction; };
  box->AddMessageYesHasCloseBtn("T", "M", [&] { ++yes; });
  StepSeconds(BaseBox::kAppearSeconds);
  Tap(box->closeBtn->transform());
  EXPECT_EQ(closeAction, 1);
  EXPECT_EQ(yes, 0);
  EXPECT_TRUE(box->IsClosing());
}

TEST_F(UiBoxesTest, OpeningAndClosingABoxAreGameEventsNamingIt) {
  std::vector<std::string> seen;
  // Events without a "popup" entry are passed over, so the list holds box events alone, in order
  // of arrival.
  const int id = GameEvents::AddListener([&](const std::string& name, const nlohmann::json& detail) {
    if (detail.contains("popup")) seen.push_back(name + " " + detail["popup"].get<std::string>());
  });
  ConfirmBox* box = ConfirmBox::Setup();
  box->AddMessageYes("T", "M", nullptr);
  StepSeconds(BaseBox::kAppearSeconds);
  // Setup and AddMessageYes together count as one opening, not two.
  EXPECT_EQ(seen, std::vector<std::string>{"POPUP_OPEN ConfirmBox"});
  Tap(box->yesBtn->transform());
  StepSeconds(ConfirmBox::kCloseSeconds);
  EXPECT_EQ(seen, (std::vector<std::string>{"POPUP_OPEN ConfirmBox", "POPUP_CLOSE ConfirmBox"}));
  // The listener writes into the local vector, so it has to go before the vector does; TearDown
  // still clears the scene afterwards.
  GameEvents::RemoveListener(id);
}

TEST_F(UiBoxesTest, YesActionMayOpenTheNextMessage) {
  ConfirmBox* box = ConfirmBox::Setup();
  // The action reopens the very box its button is closing. The new message must win: the box stays
  // active with the new text and a single stack entry, even after the 61 frames stepped below.
  box->AddMessageYes("T", "first", [] { ConfirmBox::Notify("s_TryAgain"); });
  StepSeconds(BaseBox::kAppearSeconds);
  Tap(box->yesBtn->transform());
  StepSeconds(1.f);
  EXPECT_TRUE(Active(box));
  EXPECT_EQ(box->messegerText->text, Localization::Get("s_TryAgain"));
  EXPECT_EQ(box->titleText->text, Localization::Get("s_Noti"));
  EXPECT_EQ(BaseScenes::Count(), 1);
}

// ---- RateBox ---------------------------------------------------------------------

TEST_F(UiBoxesTest, RatingListIsReadInOrderAndAMalformedPartEndsTheCheck) {
  // Parts between dots are read left to right as whole numbers, and spaces around them are
  // allowed. A match found before a bad part counts: "7.x.15" lists 7 but not 15. In "7.15." the
  // 15 matches before the empty last part is reached. 99999999999 does not fit a 32-bit int and
  // "5e1" is not a plain integer, so both end the check and hide what follows.
  struct Case { const char* list; int level; bool show; };
  const Case cases[] = {
      {RateBox::kDefaultRateLevels, 7, true},
      {RateBox::kDefaultRateLevels, 130, true},
      {RateBox::kDefaultRateLevels, 8, false},
      {"7.x.15", 7, true},
      {"7.x.15", 15, false},   // the check ended at "x"
      {"7..15", 15, false},    // an empty part is not a number
      {"7.15.", 15, true},
      {" 7 . 15", 15, true},
      {"", 0, false},
      {"3.99999999999.5", 5, false},
      {"1.5e1.15", 15, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RateBox::IsRateLevel(c.list, c.level), c.show) << '"' << c.list << "\" " << c.level;
}

TEST_F(UiBoxesTest, CheckShowRateOpensTheBoxOnListedLevelsUntilFiveStars) {
  RateBox::CheckShowRate(8);
  EXPECT_EQ(RateBox::instance.get(), nullptr);
  // Level 4 stands before the malformed part and level 8 after it, so only 4 may open the box.
  GameHooks::Get().rateStringConfig = [](const std::string& key, const std::string& def) {
    return key == "levels_show_rate" ? std::string("4.oops.8") : def;
  };
  RateBox::CheckShowRate(8);
  EXPECT_EQ(RateBox::instance.get(), nullptr);
  RateBox::CheckShowRate(4);
  ASSERT_NE(RateBox::instance.get(), nullptr);
  EXPECT_TRUE(Active(RateBox::instance.get()));
  RateBox::instance->LateAction();
  StepSeconds(1.f);
  EXPECT_FALSE(Active(RateBox::instance.get()));

  // Level 4 opened the box a moment ago, so only the stored five-star flag can hold it back now.
  DataManager::SetIsRated_5_Star(true);
  RateBox::CheckShowRate(4);
  EXPECT_FALSE(Active(RateBox::instance.get()));
}

TEST_F(UiBoxesTest, RateOutcomesByStars) {
  // lowSwitch is the answer given for "on_rate_low". When it is on, one to three stars lead to the
  // thanks message instead of the store; when it is off, three stars go to the store too. Only
  // five stars set the stored rated flag.
  struct Case { int stars; bool lowSwitch; bool store; bool rated; bool thanks; };
  const Case cases[] = {
      {0, true, false, false, false},  // nothing chosen: nothing happens, the box stays
      {1, true, false, false, true},
      {3, true, false, false, true},
      {3, false, true, false, false},
      {4, true, true, false, false},
      {5, true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    // Links and boxes left by one case would otherwise upset the next: the second three-star case
    // expects no thanks box right after one was shown.
    ResetScene();
    GameHooks::Get().rateBoolConfig = [&](const std::string& key, bool def) { return key == "on_rate_low" ? c.lowSwitch : def; };
    RateBox* box = RateBox::Setup();
    ASSERT_NE(box, nullptr);
    box->Show();
    StepSeconds(BaseBox::kAppearSeconds);
    // A lit star is inactive until chosen, so the tap aims at its parent. Stars count from 1 and
    // the array from 0: four stars means index 3.
    if (c.stars > 0) Tap(box->starsActive[c.stars - 1]->transform()->parent());
    EXPECT_EQ(box->rate, c.stars);
    for (int i = 0; i < RateBox::kStars; ++i) EXPECT_EQ(Active(box->starsActive[i]), i < c.stars) << i;
    Tap(box->rateBtn->transform());
    EXPECT_EQ(box->IsClosing(), c.stars > 0);
    EXPECT_EQ(!opened.empty(), c.store);
    if (c.store) {
      EXPECT_EQ(opened.back(), "market://details?id=com.kestrin.tolvary");
    }
    EXPECT_EQ(DataManager::IsRated_5_Star(), c.rated);
    ConfirmBox* thanks = ConfirmBox::instance.get();
    // The thanks box is a ConfirmBox that may not have been created in this case, hence the null
    // check.
    EXPECT_EQ(thanks != nullptr && Active(thanks), c.thanks);
    if (c.thanks) {
      EXPECT_EQ(thanks->messegerText->text, Localization::Get("s_make_game_better"));
      EXPECT_TRUE(Active(thanks->closeBtn));
    }
  }
}

TEST_F(UiBoxesTest, SlidingAFingerAcrossTheStarsSelectsUpToTheLastOneTouched) {
  RateBox* box = RateBox::Setup();
  box->Show();
  StepSeconds(BaseBox::kAppearSeconds);
  auto at = [&](int i) {
    tv::Vec3 c[4];
    box->starsActive[i]->transform()->parent()->GetWorldCorners(c);
    return tv::Camera::WorldToScreenPoint((c[0] + c[2]) * 0.5f);
  };
  tv::InputInjector::PointerDown(0, at(0));
  Step();
  // One frame per move lets each star see the finger. The last index is 3, which makes a rating of
  // 4.
  for (int i = 1; i <= 3; ++i) {
    tv::InputInjector::PointerMove(0, at(i));
    Step();
  }
  EXPECT_EQ(box->rate, 4);
  tv::InputInjector::PointerMove(0, at(1));  // back down to two
  Step();
  tv::InputInjector::PointerUp(0);
  Step();
  EXPECT_EQ(box->rate, 2);
  EXPECT_TRUE(Active(box->starsActive[1]));
  EXPECT_FALSE(Active(box->starsActive[2]));
}

TEST_F(UiBoxesTest, TutorialPlaysItsFiveStarsOncePerOpeningAndATouchStopsIt) {
  RateBox* box = RateBox::Setup();
  box->Show();
  tv::Time::timeScale = 0;  // the prompt runs on real time
  StepSeconds(BaseBox::kAppearSeconds);
  ASSERT_TRUE(box->isTut);
  EXPECT_TRUE(box->animTut->activeSelf());
  tv::Vec3 start = box->posStartHand;
  // A start position that was never filled in would be zero and make the later comparison
  // meaningless.
  EXPECT_GT(start.SqrLength(), 0.f);

  int shownMax = 0;
  // 150 frames are 2.5 seconds, enough for the whole round. The highest count is kept because the
  // stars may be hidden again by the time the loop ends.
  for (int f = 0; f < 150; ++f) {
    Step();
    int shown = 0;
    for (auto& s : box->starsTutObj) shown += s->activeSelf() ? 1 : 0;
    shownMax = std::max(shownMax, shown);
  }
  EXPECT_EQ(shownMax, RateBox::kStars);
  EXPECT_FALSE(box->isTut);
  EXPECT_FALSE(box->animTut->activeSelf());
  StepSeconds(2.f);
  EXPECT_FALSE(box->animTut->activeSelf());  // no second round in this opening

  box->LateAction();
  StepSeconds(1.f);
  box = RateBox::Setup();
  box->Show();
  StepSeconds(BaseBox::kAppearSeconds);
  EXPECT_TRUE(box->isTut);  // each opening plays it again
  // The hand is back where the first opening started it, not where that round left it.
  EXPECT_NEAR(box->animHand->position().x, start.x, 0.05f);
  Tap(box->starsActive[2]->transform()->parent());
  EXPECT_FALSE(box->isTut);
  EXPECT_FALSE(box->animTut->activeSelf());
  EXPECT_EQ(box->rate, 3);
  tv::Time::timeScale = 1;
}

TEST_F(UiBoxesTest, TutorialSwitchOffShowsNoHand) {
  GameHooks::Get().rateBoolConfig = [](const std::string& key, bool def) { return key == "on_off_tut_rate" ? false : def; };
  RateBox* box = RateBox::Setup();
  box->Show();
  StepSeconds(1.f);
  EXPECT_FALSE(box->isTut);
  EXPECT_FALSE(box->animTut->activeSelf());
}

// ---- WaitingBox ------------------------------------------------------------------

TEST_F(UiBoxesTest, WaitingBoxTimesOutOnRealTime) {
  tv::Time::timeScale = 0;
  int timedOut = 0;
  WaitingBox* box = WaitingBox::Setup(2.f, [&] { ++timedOut; });
  ASSERT_NE(box, nullptr);
  // This steps 115 frames and the next wait 13 more, so the 120 frames of the two-second limit
  // fall between the two checks.
  StepSeconds(1.9f);
  EXPECT_EQ(timedOut, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(timedOut, 1);
  EXPECT_TRUE(box->IsClosing());

  // Hiding the box must cancel its timer: the 121 frames below run well past the one-second limit,
  // yet the count stays at 1.
  WaitingBox::Setup(1.f, [&] { ++timedOut; });
  WaitingBox::HideWaiting();
  StepSeconds(2.f);
  EXPECT_EQ(timedOut, 1);
  EXPECT_FALSE(Active(box));
  tv::Time::timeScale = 1;
}

}  // namespace

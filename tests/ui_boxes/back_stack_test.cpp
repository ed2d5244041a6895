// Popups on the back stack: drawing orders, the back key, the end of the stack, reuse of a
// box, and opening/closing while the game is paused.
#include "BoxFixture.h"

namespace {

// The home screen's back action when no popup is open: offer to quit.
class HomeLike : public BaseScenes {
 public:
  int baseBacks = 0;
  void OnBaseBack() override {
    ++baseBacks;
    QuitBox::Setup();
  }
};

HomeLike* MakeScene() { return tv::GameObject::Create("Scene")->AddComponent<HomeLike>(); }

TEST_F(UiBoxesTest, NewestPopupDrawsOnTopAndTheRestRenumberAfterAClose) {
  ConfirmBox* confirm = ConfirmBox::Notify("s_NoConnect");
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(Order(confirm), 20);
  QuitBox* quit = QuitBox::Setup();
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(Order(confirm), 20);
  EXPECT_EQ(Order(quit), 21);
  EXPECT_EQ(quit->backObj->indexSortingLayerPopup, 21);
  EXPECT_EQ(BaseScenes::Top(), quit->backObj.get());

  // The older box closes from under the newer one: the newer keeps its place on the stack
  // and moves down to the first order.
  confirm->Close();
  EXPECT_EQ(BaseScenes::Count(), 1);
  EXPECT_EQ(BaseScenes::Top(), quit->backObj.get());
  EXPECT_EQ(Order(quit), 20);
  StepSeconds(ConfirmBox::kCloseSeconds);
  EXPECT_FALSE(Active(confirm));
  EXPECT_TRUE(Active(quit));

  // Reopened: the same object, on top again.
  EXPECT_EQ(ConfirmBox::Notify("s_TryAgain"), confirm);
  EXPECT_EQ(Order(quit), 20);
  EXPECT_EQ(Order(confirm), 21);
}

TEST_F(UiBoxesTest, PopupWithoutItsOwnCanvasTakesNoOrder) {
  ConfirmBox* confirm = ConfirmBox::Notify("s_NoConnect");
  tv::GameObject* plain = tv::GameObject::Create("Plain", nullptr, true);
  BackObj* plainBack = plain->AddComponent<BackObj>();  // pushed at once, no canvas
  QuitBox* quit = QuitBox::Setup();
  EXPECT_EQ(BaseScenes::Count(), 3);
  EXPECT_EQ(Order(confirm), 20);
  EXPECT_EQ(Order(quit), 21);
  plainBack->DoOff();
  EXPECT_EQ(BaseScenes::Count(), 2);
  EXPECT_EQ(Order(quit), 21);
}

TEST_F(UiBoxesTest, BackKeyClosesTopUnlessItForbidsItOrEscapeIsLocked) {
  MakeScene();
  ConfirmBox* confirm = ConfirmBox::Notify("s_NoConnect");
  WaitingBox* waiting = WaitingBox::Setup();
  ASSERT_NE(waiting, nullptr);
  ASSERT_FALSE(waiting->backObj->allowBack);

  Back();  // the waiting overlay must be closed by its owner
  EXPECT_EQ(BaseScenes::Count(), 2);
  EXPECT_FALSE(waiting->IsClosing());
  EXPECT_FALSE(confirm->IsClosing());

  WaitingBox::HideWaiting();
  BaseScenes::isLockEscape = true;
  Back();
  Back();
  EXPECT_EQ(BaseScenes::Count(), 1);
  EXPECT_FALSE(confirm->IsClosing());

  BaseScenes::isLockEscape = false;
  Back();
  EXPECT_EQ(BaseScenes::Count(), 0);
  EXPECT_TRUE(confirm->IsClosing());
  StepSeconds(ConfirmBox::kCloseSeconds);
  EXPECT_FALSE(Active(confirm));
}

TEST_F(UiBoxesTest, LockedEscapeNeverReachesTheScene) {
  HomeLike* scene = MakeScene();
  BaseScenes::isLockEscape = true;
  Back();
  EXPECT_EQ(scene->baseBacks, 0);
  EXPECT_EQ(QuitBox::instance.get(), nullptr);
}

TEST_F(UiBoxesTest, StackEmptyActionRunsOnceWhenTheLastPopupCloses) {
  MakeScene();
  int emptied = 0;
  GameHooks::Get().backStackEmptied = [&] { ++emptied; };
  ConfirmBox::Notify("s_NoConnect");
  RateBox::Setup()->Show();
  Back();
  EXPECT_EQ(emptied, 0);
  Back();
  EXPECT_EQ(emptied, 1);
  StepSeconds(1.f);  // the hides finish and the objects go inactive
  BaseScenes::Remove();  // an empty stack: nothing
  EXPECT_EQ(emptied, 1);
}

TEST_F(UiBoxesTest, BackKeyOnEmptyStackOffersToQuitAndTheNextBackClosesTheOffer) {
  HomeLike* scene = MakeScene();
  Back();
  EXPECT_EQ(scene->baseBacks, 1);
  QuitBox* quit = QuitBox::instance.get();
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(Active(quit));
  EXPECT_EQ(BaseScenes::Top(), quit->backObj.get());

  Back();  // closes the offer, does not open a second one
  EXPECT_EQ(scene->baseBacks, 1);
  EXPECT_EQ(BaseScenes::Count(), 0);
  StepSeconds(QuitBox::kCloseSeconds);
  EXPECT_FALSE(Active(quit));

  Back();  // asked again: the same box comes back
  EXPECT_EQ(QuitBox::instance.get(), quit);
  EXPECT_TRUE(Active(quit));
  StepSeconds(BaseBox::kAppearSeconds);
  Tap(quit->yesBtn->transform());
  EXPECT_TRUE(tv::Device::QuitRequested());
}

TEST_F(UiBoxesTest, QuitBoxNoButtonClosesWithoutQuitting) {
  QuitBox* quit = QuitBox::Setup();
  StepSeconds(BaseBox::kAppearSeconds);
  Tap(quit->noBtn->transform());
  EXPECT_TRUE(quit->IsClosing());
  StepSeconds(QuitBox::kCloseSeconds);
  EXPECT_FALSE(Active(quit));
  EXPECT_FALSE(tv::Device::QuitRequested());
}

TEST_F(UiBoxesTest, OpeningAnOpenBoxAgainKeepsOneEntryAndReopeningWhileClosingStartsOver) {
  ConfirmBox* a = ConfirmBox::Notify("s_NoConnect");
  EXPECT_EQ(ConfirmBox::Notify("s_AdFailed"), a);
  EXPECT_EQ(BaseScenes::Count(), 1);
  EXPECT_EQ(a->messegerText->text, Localization::Get("s_AdFailed"));

  a->Close();
  Step(5);
  EXPECT_EQ(ConfirmBox::Notify("s_TryAgain"), a);  // mid-close
  EXPECT_FALSE(a->IsClosing());
  EXPECT_EQ(BaseScenes::Count(), 1);
  StepSeconds(1.f);
  EXPECT_TRUE(Active(a));  // the old close did not take the new opening down
  EXPECT_NEAR(a->mainPanel->localScale().x, 1.f, 1e-4f);

  // The same for a box that closes with a hide clip.
  RateBox* r = RateBox::Setup();
  StepSeconds(1.f);
  r->LateAction();
  Step(5);
  RateBox::Setup()->Show();
  StepSeconds(1.f);
  EXPECT_TRUE(Active(r));
  EXPECT_NEAR(r->mainPanel->localScale().x, 1.f, 1e-4f);
}

TEST_F(UiBoxesTest, OpenAndCloseAnimationsRunWhileTheGameIsPaused) {
  tv::Time::timeScale = 0;
  ConfirmBox* box = ConfirmBox::Setup();
  int appeared = 0, hidden = 0;
  box->actionBoxAppearDone = [&] { ++appeared; };
  box->AddMessageYes("t", "m", nullptr);
  box->actionHide = [&] { ++hidden; };
  EXPECT_NEAR(box->mainPanel->localScale().x, 0.f, 1e-6f);
  Step(15);
  float mid = box->mainPanel->localScale().x;
  EXPECT_GT(mid, 0.5f);  // a back-out ease is well past half way at half time
  StepSeconds(BaseBox::kAppearSeconds);
  EXPECT_NEAR(box->mainPanel->localScale().x, 1.f, 1e-4f);
  EXPECT_EQ(appeared, 1);
  EXPECT_NEAR(box->backdrop->color.a, 0.62f, 0.01f);

  box->Close();
  Step(27);  // a back-in ease is slow to start: at 0.45 s it is past half way
  EXPECT_LT(box->mainPanel->localScale().x, 0.7f);
  StepSeconds(ConfirmBox::kCloseSeconds);
  EXPECT_FALSE(Active(box));
  EXPECT_NEAR(box->mainPanel->localScale().x, 0.f, 1e-4f);
  EXPECT_EQ(hidden, 1);
  tv::Time::timeScale = 1;
}

TEST_F(UiBoxesTest, ClosingTwiceClosesOnce) {
  int emptied = 0;
  GameHooks::Get().backStackEmptied = [&] { ++emptied; };
  ConfirmBox* a = ConfirmBox::Notify("s_NoConnect");
  QuitBox* q = QuitBox::Setup();
  a->CloseCurrentBox();
  a->CloseCurrentBox();
  a->Close();
  EXPECT_EQ(BaseScenes::Count(), 1);
  EXPECT_EQ(BaseScenes::Top(), q->backObj.get());
  EXPECT_EQ(emptied, 0);
}

}  // namespace

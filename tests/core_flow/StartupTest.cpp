/*
 * Checks how the game comes up: the loading scene that waits for the texts, the scene change that
 * the controller outlives, the fit of canvas and camera to the screen, and the reading of the
 * level registry. The scene tests build or load a scene, step frames so that it settles, and then
 * measure it. The registry is tried with broken input, with the shipped file and with a missing
 * file. The layout tests share one rule: the scale stays at 192 canvas units per world unit, and a
 * taller screen gets a taller canvas.
 */
#include "core/Startup.h"

#include <fstream>

#include "FlowFixture.h"
#include "core/CameraFit.h"
#include "core/DataLevels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

using StartupTest = FlowTest;

TEST_F(StartupTest, LoadingSelectsPersianWaitsForTextsThenOpensTheGame) {
  bool ready = false;
  GameHooks::Get().localizationReady = [&] { return ready; };
  GameScenes::Load(GameScenes::kLoading);
  // With the texts not ready, the language is already chosen, but the notification permission and
  // the game scene have to wait however many frames pass.
  Frames(5);
  EXPECT_EQ(last["setLanguage"], "Persian");
  EXPECT_FALSE(tv::Notifications::HasPermission());
  EXPECT_EQ(GameController::Instance(), nullptr);
  // The hook reads this variable by reference, so changing it here is what lets the loading go on.
  ready = true;
  Frames(4);
  EXPECT_TRUE(tv::Notifications::HasPermission());
  EXPECT_EQ(GameScenes::ActiveIndex(), GameScenes::kGame);
  EXPECT_EQ(tv::GameObject::Find("Loading"), nullptr);
  ASSERT_NE(GameController::Instance(), nullptr);
  EXPECT_NE(Level(), nullptr);
  EXPECT_NE(tv::GameObject::Find("MainCanvas"), nullptr);
}

TEST_F(StartupTest, TheControllerSurvivesASceneLoad) {
  Boot(1);
  GameController* gc = GameController::Instance();
  GameScenes::Load(GameScenes::kGame);
  Frames();
  EXPECT_EQ(GameController::Instance(), gc);
  // The controller outlives the scene that held its level parent, so the reference must now lead
  // to the parent under the new canvas.
  ASSERT_NE(gc->tfLevelParent.get(), nullptr);
  EXPECT_EQ(gc->tfLevelParent->parent()->name(), "MainCanvas");
  // Its listeners survived too: a new level restarts the play clock.
  gc->ResetLevel();
  Frames(2);
  // One from the boot and one from the reset: the scene load itself starts no level, and listeners
  // registered twice would raise the count.
  EXPECT_EQ(LogCount("OnHandleStartLevel"), 2);
  EXPECT_EQ(Level()->transform()->parent(), gc->tfLevelParent.get());
}

TEST_F(StartupTest, MainCanvasIsTheReferenceRectAt192CanvasUnitsPerWorldUnit) {
  roots = BuildGameScene();
  Frames();
  tv::Transform* t = roots.canvas->transform();
  EXPECT_FLOAT_EQ(t->size().x, 1080);
  EXPECT_FLOAT_EQ(t->size().y, 1920);
  // At this scale the 1920 units of height span 10 world units, which is twice the orthographic
  // size of 5.
  EXPECT_FLOAT_EQ(t->lossyScale().x, 1.f / 192.f);
  EXPECT_FLOAT_EQ(roots.levelParent->size().y, 1920);
}

TEST_F(StartupTest, ATallPhoneGetsATallerCanvasAtTheSameScale) {
  tv::Renderer& r = tv::Renderer::Instance();
  ASSERT_TRUE(r.Init(true, 540, 1170));
  roots = BuildGameScene();
  Frames();
  r.BeginFrame(tv::Color::White());  // the renderer takes the fitted camera
  r.EndFrame();
  Frames();
  // The canvas height follows from this size: 2 x 6.09375 x 192 = 2340, while the width stays at
  // 1080.
  EXPECT_NEAR(tv::Camera::orthographicSize, 6.094f, 0.001f);
  tv::Transform* t = roots.canvas->transform();
  EXPECT_FLOAT_EQ(t->size().x, 1080);
  EXPECT_FLOAT_EQ(t->size().y, 2340);
  EXPECT_NEAR(t->lossyScale().x, 1.f / 192.f, 1e-7);
  EXPECT_FLOAT_EQ(roots.levelParent->size().y, 2340);
  // The renderer and the camera are shared, so both are reset or later tests would measure the
  // tall screen.
  r.Shutdown();
  tv::Camera::Reset();
}

// On a screen narrower than the reference aspect, the size grows by reference over actual aspect:
// 1080 / 2340 is about 0.4615, and 5 x 0.5625 / 0.4615 gives 6.094. 1440 / 1920 = 0.75 is wider
// than 0.5625, so the size stays 5.
TEST_F(StartupTest, CameraWidensOnlyOnNarrowerScreens) {
  EXPECT_NEAR(CameraAspect::FitOrthoSize(5, 0.5625f, 1080, 2340), 6.094f, 0.001f);
  EXPECT_FLOAT_EQ(CameraAspect::FitOrthoSize(5, 0.5625f, 1080, 1920), 5);
  EXPECT_FLOAT_EQ(CameraAspect::FitOrthoSize(5, 0.5625f, 1440, 1920), 5);
}

TEST_F(StartupTest, RegistryErrorsAreClear) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // A registry of n rows must use the IDs 1 to n once each, so a single row with ID 2 is told
  // "must run 1 to 1". PrefabName becomes part of a template path, which is why "../x" is refused.
  const Case cases[] = {
      {"{\"levels\": [", "not valid JSON"},
      {"[]", "expected an object"},
      {"{}", "\"levels\" must be a list"},
      {"{\"levels\": [{\"ID\": 1}]}", "PrefabName"},
      {"{\"levels\": [{\"ID\": \"1\", \"PrefabName\": \"A\"}]}", "\"ID\" must be an integer"},
      {"{\"levels\": [{\"ID\": 2, \"PrefabName\": \"A\"}]}", "must run 1 to 1"},
      {"{\"levels\": [{\"ID\": 1, \"PrefabName\": \"A\"}, {\"ID\": 1, \"PrefabName\": \"B\"}]}", "listed twice"},
      {"{\"levels\": [{\"ID\": 1, \"PrefabName\": \"../x\"}]}", "plain name"},
      {"{\"levels\": [{\"ID\": 1, \"PrefabName\": \"A\", \"Prefab\": 1}]}", "unknown field 'Prefab'"},
      {"{\"levels\": [{\"ID\": 1, \"PrefabName\": \"A\", \"IDQuestion\": 0}]}", "\"IDQuestion\" must be a positive"},
  };
  for (const Case& c : cases) {
    DataLevels levels;
    std::vector<std::string> errors;
    EXPECT_FALSE(levels.LoadJson(c.json, "reg.json", &errors)) << c.json;
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
    // rfind with position 0 is a prefix test: the message must begin with the source name given to
    // LoadJson.
    EXPECT_EQ(errors[0].rfind("reg.json", 0), 0u) << errors[0];
    // A refused registry keeps no rows, not even the good ones: the first row of the duplicate ID
    // case is valid by itself.
    EXPECT_EQ(levels.Count(), 0);
  }
  DataLevels levels;
  std::vector<std::string> errors;
  EXPECT_FALSE(levels.LoadFile(dir.path() + "/missing.json", &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot be opened"), std::string::npos);
}

TEST_F(StartupTest, ShippedRegistryIsCompleteAndEveryTemplateIsALevel) {
  DataLevels levels;
  std::vector<std::string> errors;
  ASSERT_TRUE(levels.LoadFile(tv::ContentPath("levels.json"), &errors)) << (errors.empty() ? "" : errors[0]);
  ASSERT_GE(levels.Count(), 1);
  // In play order whatever order the batch files list them in (the level select walks them).
  for (size_t i = 0; i < levels.lsLevel.size(); ++i) EXPECT_EQ(levels.lsLevel[i].ID, static_cast<int>(i) + 1);
  for (int id = 1; id <= levels.Count(); ++id) {
    const DataLevel* row = levels.GetLevel(id);
    ASSERT_NE(row, nullptr) << id;
    std::vector<std::string> errs;
    EXPECT_TRUE(tv::Templates::Validate("Levels/" + row->PrefabName, &errs)) << row->PrefabName << ": "
                                                                              << (errs.empty() ? "" : errs[0]);
    // Built without the controller, so IDQuestion still holds what the template itself wrote, and
    // 0 means that it wrote none.
    tv::GameObject* g = tv::Templates::Instantiate("Levels/" + row->PrefabName);
    ASSERT_NE(g, nullptr);
    BaseLevel* level = g->GetComponent<BaseLevel>();
    EXPECT_NE(level, nullptr) << row->PrefabName;
    // The row is the one place the question id is written.
    if (level) {
      EXPECT_EQ(level->IDQuestion, 0) << row->PrefabName << " carries an IDQuestion: leave it to the row";
    }
    tv::Destroy(g);
    Frames();
  }
}

TEST_F(StartupTest, AMissingRegistryIsLoggedAndNoLevelStarts) {
  roots = BuildGameScene();
  // Changed before any frame runs, so the controller starts up with a registry that cannot be
  // read.
  roots.controller->dataContains->registryFile = "no-such-registry.json";
  EXPECT_FALSE(roots.controller->dataContains->Load());
  Frames(2);
  EXPECT_EQ(Level(), nullptr);
  bool logged = false;
  for (auto& l : log) logged = logged || l.find("no-such-registry.json: the level registry cannot be opened") != std::string::npos;
  EXPECT_TRUE(logged);
}

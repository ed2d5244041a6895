// The base of scene controllers: the back stack of open popups and the device back key.
//
// Every popup that opens pushes its BackObj here (newest on top) and every popup canvas on
// the stack gets a drawing order from BASE_INDEX_LAYER upward, oldest lowest, so the newest
// popup is drawn over the others. The back key (released) closes the top popup when it allows
// it, and with no popup open runs the scene's own back action (OnBaseBack).
//
// The stack is shared by every scene controller (static), and it works without one: popups
// push and pop on their own; only the back key needs a controller in the scene.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BackObj;

class BaseScenes : public tv::Component {
 public:
  static constexpr const char* keyScene = "PrevOf";
  static constexpr int BASE_INDEX_LAYER = 20;
  static constexpr float kPlaneDistance = 5.f;

  // The back key is ignored while set (a forced update keeps its box up).
  static inline bool isLockEscape = false;

  // ---- The back stack ----
  // Pushes obj and renumbers the drawing orders.
  static void AddNewBackObj(BackObj* obj);
  // Pops the top entry (nothing on an empty stack); calls GameHooks::backStackEmptied when that emptied
  // the stack; renumbers.
  static void Remove();
  // Removes obj's newest entry (a popup closing from under another one must not take the top
  // one with it); nothing when obj is not on the stack. Otherwise as Remove().
  static void Remove(BackObj* obj);
  // Gives each popup canvas on the stack its drawing order: BASE_INDEX_LAYER + k, k counting
  // the entries with a popup canvas from the oldest.
  static void SettingOderLayerPopup();
  // Open popups, oldest first (entries of destroyed popups are dropped).
  static std::vector<BackObj*> BackStack();
  static BackObj* Top();
  static int Count();
  // Empties the stack without calling anything.
  static void ClearBackStack();
  // Drops obj's entries without calling anything (a popup being destroyed).
  static void ClearEntry(BackObj* obj);

  // ---- Scene functions (the game has one scene; these keep the names of the others) ----
  // Stores the active scene's name under "PrevOf" + name; loads nothing.
  static void LoadSceneSavePrev(const std::string& name);
  // The name stored for the active scene ("" when none).
  static std::string PrevScene();
  // Quits when the active scene has no previous scene; otherwise nothing.
  static void LoadPrevScene();
  static void LoadScene(const std::string& name) {}
  static std::string ActiveSceneName();

  // ---- Per frame ----
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The back key: closes the top popup when its allowBack is set (else nothing); with no popup
  // open, OnBaseBack.
  virtual void ProcessBackBtn();
  // The scene's own back action (nothing here).
  virtual void OnBaseBack() {}

 private:
  static std::vector<tv::Ref<BackObj>>& Stack();
  static void Prune();
};

// Scene-wide lookups never return an object on its way out: a level replaced by a fresh copy
// (the reset button) is destroyed at the end of the frame, and the copy must be the one found.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace tv;

namespace {

class Marker : public Component {};

GameObject* MakeLevel() {
  GameObject* level = GameObject::Create("Level");
  GameObject* nine = GameObject::Create("Nine", level->transform());
  nine->tag = "Figure";
  nine->AddComponent<Marker>();
  return level;
}

class Lookups : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Clear(); }
  void TearDown() override { World::Get().Clear(); }
};

}  // namespace

TEST_F(Lookups, AnObjectBeingDestroyedIsNotFoundItsReplacementIs) {
  GameObject* old = MakeLevel();
  Destroy(old);  // its children are marked only when the frame ends: the lookups must look up the tree
  GameObject* fresh = MakeLevel();
  GameObject* nine = fresh->transform()->Find("Nine")->gameObject();
  for (bool includeInactive : {false, true}) {
    EXPECT_EQ(GameObject::Find("Nine", includeInactive), nine);
    EXPECT_EQ(GameObject::FindWithTag("Figure", includeInactive), nine);
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(includeInactive), nine->GetComponent<Marker>());
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(includeInactive).size(), 1u);
  }
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Figure").size(), 1u);

  // A destroyed component alone is left out too, its object still found.
  Marker* m = nine->GetComponent<Marker>();
  Destroy(m);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>(true), nullptr);
  EXPECT_EQ(GameObject::Find("Nine"), nine);

  World::Get().Advance(1);
  EXPECT_EQ(GameObject::Find("Nine"), nine);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>(true), nullptr);
}

TEST_F(Lookups, ADelayedDestroyKeepsTheObjectFindableUntilItHappens) {
  GameObject* level = MakeLevel();
  Destroy(level, 0.5f);
  World::Get().Advance(1);
  EXPECT_NE(GameObject::Find("Nine"), nullptr);
  World::Get().Advance(40);
  EXPECT_EQ(GameObject::Find("Nine"), nullptr);
}

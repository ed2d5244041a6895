// "Light the tiles like the picture": nine tiles, each switched by a tap. The level is solved
// the moment the lit tiles make the picture's steps (the middle row's first two, the whole
// bottom row); there is no wrong tap.
#pragma once
#include <array>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_SolvePuzzle_2 : public BaseLevel {
 public:
  static constexpr int kCells = 9;
  // The picture, in reading order of the 3 x 3 grid.
  static constexpr std::array<bool, kCells> kTarget{false, false, false, true, true, false, true, true, true};

  std::vector<tv::Ref<tv::Image>> images;  // the cells, index 0 to 8 in reading order
  tv::SpriteName on, off;

  void OnFirstFrame() override;
  void OnClick(int i);
  bool lit(int i) const { return i >= 0 && i < kCells && (*isOn)[i]; }

 private:
  void Show(int i);
  tv::RuntimeOnly<std::array<bool, kCells>> isOn;
};

// Lays out the active children of its object as a grid of equal cells, in sibling order:
// rows from the top, cells left to right (the usual start corner), or right to left with
// rightToLeft (a right-to-left language: the first cell in the top-right corner). With the FixedColumnCount
// constraint every row has constraintCount cells; FixedRowCount fixes the number of rows;
// Flexible fits as many columns as the rect's width allows. The grid as a whole is placed
// in the rect by childAlignment (after the padding). Children get top-left anchors and the
// cell size. The layout runs when something it depends on changed (children, their active
// flags, the rect's size, the fields), checked every frame, and at once by Rebuild().
// fitContent resizes the object's rect to the grid (a scroll view's content).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace tv {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const RectOffset&) const = default;
};

class GridLayout : public Component {
 public:
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  RectOffset padding;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool fitContent = false;  // fitWidth and fitHeight together
  bool fitWidth = false;
  bool fitHeight = false;
  bool rightToLeft = false;

  void OnEnable() override { Rebuild(); }
  void Update() override { RebuildIfChanged(); }
  void LateUpdate() override { RebuildIfChanged(); }

  // Lays the children out now.
  void Rebuild();
  // Columns and rows for n cells at the current rect width/height.
  void GridShape(int n, int* columns, int* rows) const;
  // The size the grid of the current children needs, padding included.
  Vec2 PreferredSize() const;

 private:
  std::vector<Transform*> ActiveChildren() const;
  void RebuildIfChanged();
  struct Signature {
    std::vector<uint64_t> children;
    Vec2 size, cell, spacing;
    RectOffset padding;
    int constraint = -1, count = 0, align = 0;
    bool fitW = false, fitH = false, rtl = false;
    bool operator==(const Signature&) const = default;
  };
  Signature Current() const;
  RuntimeOnly<Signature> last_;
};

}  // namespace tv

TOLVARY_STRUCT(tv::RectOffset, TV_FIELDS(left, right, top, bottom));

/*
 * Places the active children of a rect in equal cells and, if asked, fits the rect to them. Update
 * and LateUpdate compare a signature of the inputs with the one kept from the last layout, and
 * Rebuild runs only when they differ. Rebuild first resizes the rect, then works out the grid
 * shape from the new size, and at the end stores the signature.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace tv {

std::vector<Transform*> GridLayout::ActiveChildren() const {
  std::vector<Transform*> out;
  for (Transform* c : transform()->children())
    if (c->gameObject()->activeSelf() && !c->gameObject()->IsDestroying()) out.push_back(c);
  return out;
}

void GridLayout::GridShape(int n, int* columns, int* rows) const {
  int cols = 1, rws = 1;
  int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cols = count;
    // Rounds up, so a part-filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    rws = n > 0 ? (n + cols - 1) / cols : 0;
  } else if (constraint == Constraint::FixedRowCount) {
    rws = count;
    cols = n > 0 ? (n + rws - 1) / rws : 0;
  } else {
    float avail = transform()->size().x - padding.left - padding.right;
    float step = cellSize.x + spacing.x;
    // n columns need n - 1 gaps, so one spacing is added before dividing: width 320, cell 100 and
    // spacing 10 give 330 / 110 = 3. The 0.001 keeps float rounding from losing a column that fits
    // exactly.
    cols = step > 0 ? static_cast<int>(std::floor((avail + spacing.x + 0.001f) / step)) : 1;
    cols = std::max(1, cols);
    rws = n > 0 ? (n + cols - 1) / cols : 0;
  }
  *columns = cols;
  *rows = rws;
}

Vec2 GridLayout::PreferredSize() const {
  int n = static_cast<int>(ActiveChildren().size());
  int cols = 0, rows = 0;
  GridShape(n, &cols, &rows);
  int used = std::min(cols, n);
  float w = used > 0 ? used * cellSize.x + (used - 1) * spacing.x : 0;
  float h = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

GridLayout::Signature GridLayout::Current() const {
  Signature s;
  for (Transform* c : ActiveChildren()) s.children.push_back(c->instanceId());
  s.size = transform()->size();
  s.cell = cellSize;
  s.spacing = spacing;
  s.padding = padding;
  s.constraint = static_cast<int>(constraint);
  s.count = constraintCount;
  s.align = static_cast<int>(childAlignment);
  s.rtl = rightToLeft;
  s.fitW = fitWidth || fitContent;
  s.fitH = fitHeight || fitContent;
  return s;
}

void GridLayout::RebuildIfChanged() {
  if (!(Current() == *last_)) Rebuild();
}

void GridLayout::Rebuild() {
  Transform* t = transform();
  if (!t || !t->isRect()) return;
  std::vector<Transform*> kids = ActiveChildren();
  int n = static_cast<int>(kids.size());
  if (fitWidth || fitHeight || fitContent) {
    Vec2 pref = PreferredSize();
    Vec2 size = t->size();
    if (fitWidth || fitContent) size.x = pref.x;
    if (fitHeight || fitContent) size.y = pref.y;
    if (!(size == t->size())) t->SetSize(size);
  }
  int cols = 0, rows = 0;
  GridShape(n, &cols, &rows);
  // Counts only columns that hold a child, so two children in a three-column grid are aligned as a
  // block two cells wide.
  int used = std::min(cols, n);
  Vec2 size = t->size();
  float gridW = used > 0 ? used * cellSize.x + (used - 1) * spacing.x : 0;
  float gridH = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
  float availW = size.x - padding.left - padding.right;
  float availH = size.y - padding.top - padding.bottom;
  Vec2 f = AnchorFraction(childAlignment);
  float startX = padding.left + (availW - gridW) * f.x;
  float startY = padding.top + (availH - gridH) * (1.f - f.y);
  for (int i = 0; i < n; ++i) {
    Transform* c = kids[i];
    if (!c->isRect()) c->SetIsRect(true);
    int col = cols > 0 ? i % cols : 0, row = cols > 0 ? i / cols : 0;
    // Mirrors within the used columns: with three, column 0 becomes 2, and a short last row fills
    // from the right.
    if (rightToLeft) col = used - 1 - col;
    c->SetAnchors({0, 1}, {0, 1});
    c->SetSizeDelta(cellSize);
    Vec2 p = c->pivot();
    // The position is that of the pivot, not the cell's corner: column 1, cell 100, spacing 10 and
    // pivot 0.5 give startX + 110 + 50.
    float x = startX + col * (cellSize.x + spacing.x) + p.x * cellSize.x;
    float y = startY + row * (cellSize.y + spacing.y) + (1.f - p.y) * cellSize.y;
    // y was measured downwards from the top edge, hence the minus sign.
    c->SetAnchoredPosition({x, -y});
  }
  *last_ = Current();
}

}  // namespace tv

TOLVARY_COMPONENT(tv::GridLayout, void,
    TV_FIELDS(cellSize, spacing, padding, constraint, constraintCount, childAlignment, fitContent,
        fitWidth, fitHeight, rightToLeft)
    TV_METHODS(Rebuild));

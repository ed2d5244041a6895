/*
 * Each end of a drag passes a piece's index, which also picks its slot; a piece near enough is
 * snapped, locked and counted.
 */
#include "levels/catalogue/whichdrag/Level_SolvePuzzle.h"

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_SolvePuzzle::OnEndDragBreak(int idDrag) {
  if (idDrag < 0 || idDrag >= static_cast<int>(breaks.size()) || idDrag >= static_cast<int>(posBreaks.size()))
    return;
  DragUI* piece = breaks[idDrag].get();
  tv::Transform* slot = posBreaks[idDrag].get();
  // A piece that can no longer be dragged is skipped, so it is not counted twice.
  if (!piece || !slot || !piece->isCanActive) return;
  if (drag::Dist(piece->transform(), slot) > kReach) return;  // stays where it was dropped
  piece->transform()->SetPosition(slot->position());
  piece->SetActiveDrag(false);
  // The equality test schedules the win once, on the eighth piece.
  if (++numDone == kPieces) tv::Timers::After(this, kWinDelay, [this] { RightAnswer(); });
}

TOLVARY_COMPONENT(Level_SolvePuzzle, BaseLevel, TV_FIELDS(breaks, posBreaks, numDone) TV_METHODS(OnEndDragBreak));

// A horizontal scroll view of cards (the active children of its content) that comes to
// rest with one card centred in the viewport. Letting go snaps to the card nearest the
// centre, or to the next one in the direction of a quick flick; Next/Prev/SnapTo move by
// code. When a card comes to rest in the centre and it is another than before, onCenterChanged
// (an int argument) and onCentered report its index.
#pragma once
#include <functional>

#include "engine/ui/ScrollRect.h"

namespace tv {

class Carousel : public ScrollRect {
 public:
  float snapTime = 0.12f;        // seconds of the spring that centres a card
  float flickVelocity = 600.f;   // content units per second that count as a flick
  int startIndex = 0;
  EventList onCenterChanged;
  std::function<void(int)> onCentered;

  Carousel() {
    horizontal = true;
    vertical = false;
    movementType = MovementType::Unrestricted;
  }

  int cardCount() const;
  // The card nearest the viewport's centre right now.
  int centeredIndex() const;
  // The card it is moving to (or resting on).
  int targetIndex() const { return crt_->target; }
  // The last index reported (-1 before the first).
  int reportedIndex() const { return crt_->reported; }
  void SnapTo(int index, bool animate = true);
  void SnapToAnimated(int index) { SnapTo(index, true); }
  void Next() { SnapTo(crt_->target + 1); }
  void Prev() { SnapTo(crt_->target - 1); }
  bool snapping() const { return crt_->snapping; }

  void Start() override { SnapTo(startIndex, false); }
  void Tick(float dt) override;

 protected:
  void OnDragStarted() override;
  void OnReleased() override;

 private:
  Transform* Card(int index) const;
  // The content x that centres card i.
  float CentringX(int index) const;
  void Report();
  struct Runtime {
    int target = 0;
    int dragStart = 0;
    int reported = -1;
    bool snapping = false;
    float snapVelocity = 0;
  };
  RuntimeOnly<Runtime> crt_;
};

}  // namespace tv

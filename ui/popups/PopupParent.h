// Where the boxes that belong to the home scene are created (level complete, daily reward,
// hint): the transform the home scene registers (its tfPopupParent), else a full-screen
// "PopupParent" rect made once as the last child of the "MainCanvas". Null (the top level of
// the scene) when there is no canvas.
#pragma once

namespace tv {
class Transform;
}

tv::Transform* PopupParent();
// The home scene's popup parent (null forgets it).
void SetPopupParent(tv::Transform* parent);

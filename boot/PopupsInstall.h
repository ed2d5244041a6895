// Puts the popups that several parts open into the game: the notice box (GameHooks
// notifyMessage, for levels and the advert manager) and the update box (showUpdateBox, for the
// update check).
//
//   InstallPopups();   // once at start-up (and again after ResetGameForTests())
#pragma once

void InstallPopups();

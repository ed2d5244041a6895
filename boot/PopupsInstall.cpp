/*
 * Points two game hooks at popups: message keys go to NotifyMessage, and an update status goes to
 * the update box, unless Setup() returns null.
 */
#include "boot/PopupsInstall.h"

#include "core/GameHooks.h"
#include "ui/popups/RewardPopups.h"
#include "ui/popups/UpdateNewVersionBox.h"

void InstallPopups() {
  GameHooks& h = GameHooks::Get();
  h.notifyMessage = [](const std::string& key) { NotifyMessage(key); };
  h.showUpdateBox = [](const UpdateStatus& u) { if (UpdateNewVersionBox* box = UpdateNewVersionBox::Setup()) box->Show(u); };
}

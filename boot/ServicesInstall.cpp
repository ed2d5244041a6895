/*
 * Connects the game flow to analytics, remote configuration and the update check, and gives the
 * device its screen capture function. The hooks carry plain integers and strings, which are
 * converted here to the services' own enums, so the flow needs none of their headers. The managers
 * are created last, once the hooks and the environment settings are in place.
 */
#include "boot/ServicesInstall.h"

#include "core/GameHooks.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "services/AdManager.h"
#include "services/AnalyticsController.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfigController.h"
#include "services/UpdateCheck.h"

void InstallServices() {
  GameHooks& h = GameHooks::Get();
  // An empty parameter name means a bare event, and the value is then ignored.
  h.logEvent = [](const std::string& event, const std::string& parameter, int value) {
    if (AnalyticsManager* a = AnalyticsManager::Instance()) {
      if (parameter.empty()) a->Log(event);
      else a->Log(event, parameter, value);
    }
  };
  // The cast does no range check, so callers must pass numbers that are valid ReasonUseHint
  // values.
  h.saveHintLevel = [](int reason, int value, int levelId) {
    AnalyticsController::LocalSaveHintLevel(static_cast<ReasonUseHint>(reason), value, levelId);
  };
  h.saveAddHint = [](int reason, int value) { AnalyticsController::LocalSaveAddHint(static_cast<Reason>(reason), value); };
  h.saveTimePlayLevel = [](int levelId, int seconds) {
    AnalyticsController::LocalSaveTimePlayLevel(levelId, static_cast<float>(seconds));
  };
  h.getDataUpdateVersion = [] { UpdateCheck::GetDataUpdateVersion(); };

  h.logActionClick = [](int action) { AnalyticsController::LogActionClick(static_cast<ActionClick>(action)); };
  h.rateBoolConfig = [](const std::string& key, bool def) { return RemoteConfigController::GetBoolConfig(key, def); };
  h.rateStringConfig = [](const std::string& key, const std::string& def) {
    return RemoteConfigController::GetStringConfig(key, def);
  };

  tv::Device::SetScreenCaptureCallback([](const std::string& path) {
    tv::Renderer& r = tv::Renderer::Instance();
    // The first test short-circuits, so no capture is tried while the renderer has no SDL object,
    // and the caller gets false.
    return r.Sdl() != nullptr && r.SaveScreenshot(path);
  });

  AdNetwork::ApplyEnvironment();
  AnalyticsManager::Instance();
  AdManager::Instance();
}

/*
 * Keeps the innermost living recorder in a global; nested recorders must end in reverse order.
 */
#include "engine/core/AssetName.h"

namespace tv {
namespace {
AssetUseRecorder* g_active = nullptr;
}

AssetUseRecorder::AssetUseRecorder() : previous_(g_active) { g_active = this; }
AssetUseRecorder::~AssetUseRecorder() { g_active = previous_; }
AssetUseRecorder* AssetUseRecorder::Active() { return g_active; }

}  // namespace tv

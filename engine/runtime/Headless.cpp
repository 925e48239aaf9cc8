/*
 * Builds a runtime, adds the physics, UI, sound and figure subsystems to it, and makes the physics
 * answer its view rays and the UI supply its input, so the returned handles are valid only while
 * that runtime lives.
 */
#include "engine/runtime/Headless.h"

#include "engine/runtime/AudioScene.h"
#include "engine/runtime/FigurePoses.h"
#include "engine/runtime/PhysicsScene.h"
#include "engine/runtime/UiScene.h"

namespace dh {
namespace {

// Baked once per process: every runtime (and every test) shares the glyph atlas.
std::shared_ptr<const ui::Font> gameFont() {
  static const auto font = std::make_shared<const ui::Font>(std::string(DREADHOUSE_DATA_DIR) + "/" + ui::kFontFile);
  return font;
}

audio::Mixer::Output soundOutput(const HeadlessOptions& o) {
  using Output = audio::Mixer::Output;
  // Loopback is tested first and so wins over soundDevice; soundDeviceLater counts only together
  // with soundDevice.
  if (o.soundLoopback) return Output::Loopback;
  if (!o.soundDevice) return Output::Silent;
  return o.soundDeviceLater ? Output::DeviceOnFirstUse : Output::Device;
}

}  // namespace

HeadlessRuntime makeHeadlessRuntime(const std::vector<const ScriptType*>& types, HeadlessOptions options) {
  HeadlessRuntime h;
  // Only options.runtime is moved from here, so the sound flags can still be read below.
  h.runtime = std::make_unique<Runtime>(types, std::move(options.runtime));
  Runtime& rt = *h.runtime;
  h.physics = &rt.addSubsystem(std::make_unique<PhysicsScene>(rt));
  h.ui = &rt.addSubsystem(std::make_unique<UiScene>(rt, gameFont()));
  h.audio = &rt.addSubsystem(std::make_unique<AudioScene>(rt, soundOutput(options)));
  rt.addSubsystem(std::make_unique<FigurePoses>(rt));
  rt.setRayCaster(h.physics);
  rt.setInput(&h.ui->input());
  return h;
}

}  // namespace dh

/*
 * Describes two test scripts to the engine, so that scenes can create them by name, fill their
 * fields and run their operations. Each type() ties the names used in scenes to members of its
 * class, and probeTypes() gathers both descriptions for the constructor of a Runtime. Probe's
 * callbacks write to the one list behind journal(), which tests read back to check the order of
 * events.
 */
#include "ProbeScripts.h"

namespace dh::test {

// One list serves the whole process, so a test that compares it exactly must clear it first.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

const ScriptType& Probe::type() {
  static const ScriptType t = ScriptTypeBuilder<Probe>("Probe")
                                  .field("label", &Probe::label)
                                  .field("updates", &Probe::updates)
                                  .field("lastDelta", &Probe::lastDelta)
                                  .field("sum", &Probe::sum)
                                  .field("calls", &Probe::calls)
                                  .field("other", &Probe::other)
                                  .field("peer", &Probe::peer)
                                  .field("items", &Probe::items)
                                  .field("marks", &Probe::marks)
                                  .field("spot", &Probe::spot)
                                  .field("tint", &Probe::tint)
                                  .field("routineSteps", &Probe::routineSteps)
                                  .field("İsim", &Probe::routineSteps)
                                  .op("Ping", &Probe::Ping)
                                  .op("Later", &Probe::Later)
                                  .op("Steps", &Probe::Steps)
                                  .build();
  return t;
}

const ScriptType& Faulty::type() {
  static const ScriptType t = ScriptTypeBuilder<Faulty>("Faulty")
                                  .field("missing", &Faulty::missing)
                                  .field("values", &Faulty::values)
                                  .field("before", &Faulty::before)
                                  .field("after", &Faulty::after)
                                  .op("Index", &Faulty::Index)
                                  .build();
  return t;
}

const std::vector<const ScriptType*>& probeTypes() {
  // The pointers stay good because they point at function-local statics.
  static const std::vector<const ScriptType*> t = {&Probe::type(), &Faulty::type()};
  return t;
}

}  // namespace dh::test

#include "Turning.h"

#include <cmath>
#include <stdexcept>

namespace dh::housegen {
namespace {

// Kept between a reading and the window's edge or the 0/360 seam: the windows of some doors are only
// 0.3 degrees wide.
constexpr double kMargin = 0.1;

double component(Vec3 e, char axis) { return axis == 'x' ? e.x : axis == 'y' ? e.y : e.z; }

Window readWindow(const Json& j) {
  Window w;
  w.axis = j.at(0).get<std::string>().at(0);
  w.op = j.at(1).get<std::string>();
  w.threshold = j.at(2).get<double>();
  return w;
}

Vec3 readVec(const Json& j) { return Vec3(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()); }

}  // namespace

bool Window::holds(Vec3 euler) const {
  const double r = component(euler, axis);
  if (op == "<") return r < threshold;
  if (op == "<=") return r <= threshold;
  if (op == ">") return r > threshold;
  if (op == ">=") return r >= threshold;
  throw std::runtime_error("unknown comparison " + op);
}

double Window::depth(Vec3 euler) const {
  const double r = component(euler, axis);
  const double inside = op[0] == '<' ? threshold - r : r - threshold;
  return std::min({inside, r, 360.0 - r});
}

const DoorTurn& Turning::door(const std::string& tag) const {
  for (const auto& d : doors)
    if (d.tag == tag) return d;
  throw std::runtime_error("no door turns under the tag " + tag);
}

const CushionTurn& Turning::cushion(const std::string& tag) const {
  for (const auto& c : cushions)
    if (c.tag == tag) return c;
  throw std::runtime_error("no cushion turns under the tag " + tag);
}

Turning readTurning(const Json& plan) {
  Turning t;
  for (const auto& d : plan.at("doors"))
    t.doors.push_back({d.at("tag"), d.at("door"), readWindow(d.at("offered")), readVec(d.at("open"))});
  for (const auto& c : plan.at("cushions"))
    t.cushions.push_back(
        {c.at("object"), c.at("tag"), readWindow(c.at("offered")), readVec(c.at("target")), readVec(c.at("rest"))});
  return t;
}

Vec3 reading(Vec3 euler) { return quatToEuler(eulerToQuat(euler)); }

DoorSwing chooseSwing(const DoorTurn& door) {
  // Closing a door turns it back about the world's up axis, which only shifts the Euler yaw. Take the
  // turn nearest a quarter turn, either way, whose closed reading lies inside the window, so that the
  // hand is offered on the closed door.
  for (int step = 0; step <= 1600; ++step)
    for (int sign : {1, -1}) {
      const int out = (step + 1) / 2;  // whole steps out, alternately past and short of a quarter turn
      const double alpha = sign * (90.0 + (step % 2 ? 1 : -1) * 0.05 * out);
      const Vec3 closed(door.open.x, float(tidy(door.open.y - alpha)), door.open.z);
      if (door.offered.depth(reading(closed)) >= kMargin) return {closed, alpha};
    }
  throw std::runtime_error("no closed rotation for " + door.tag + " lies in its window");
}

void checkRest(const CushionTurn& c) {
  if (c.offered.depth(reading(c.rest)) < kMargin)
    throw std::runtime_error("the resting rotation of " + c.object + " is not inside its window");
}

}  // namespace dh::housegen

/*
 * Turns the text of scenario values into numbers, flags and words, prints values back as text, and
 * compares two texts. The float readers and toInt build on readNumber, while toWhole checks the
 * digits itself; both report a malformed or out-of-range value through bad(). compare splits both
 * sides into words and falls back to text unless every pair reads as numbers.
 */
#include "engine/scenario/Values.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/scenario/Error.h"

namespace dh::scenario {

bool readNumber(const std::string& s, double& v) {
  // strtod skips leading blanks, so they are refused here; trailing text is caught below, because
  // the parse must end at the terminator.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return *end == 0;
}

float toFloat(const std::string& s) {
  double v;
  if (!readNumber(s, v)) bad("'" + s + "' is not a number");
  // Checked before the cast, since narrowing a double beyond a float's range is undefined.
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) bad("'" + s + "' is not a finite number a float can hold");
  return static_cast<float>(v);
}

float toFloatIn(const std::string& s, float lo, float hi, const char* what) {
  const float v = toFloat(s);
  if (v < lo || v > hi) bad(std::string(what) + " '" + s + "' is outside " + fmt(lo) + " to " + fmt(hi));
  return v;
}

int toInt(const std::string& s) {
  double v;
  if (!readNumber(s, v)) bad("'" + s + "' is not a number");
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; the negated test below also
  // rejects NaN.
  const double r = std::round(v);
  if (!(r >= INT_MIN && r <= INT_MAX)) bad("'" + s + "' is beyond the range of an integer");
  return static_cast<int>(r);
}

std::int64_t toWhole(const std::string& s, std::int64_t lo, std::int64_t hi, const char* what) {
  // A lone minus passes the digit search, hence the separate test; a plus sign is refused.
  const bool digits =
      !s.empty() && s.find_first_not_of("0123456789", s[0] == '-' ? 1 : 0) == std::string::npos && s != "-";
  if (!digits) bad(std::string(what) + " '" + s + "' is not a whole number");
  // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
  // reject a good number.
  errno = 0;
  const long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (errno == ERANGE || v < lo || v > hi)
    bad(std::string(what) + " '" + s + "' is outside " + std::to_string(lo) + " to " + std::to_string(hi));
  return v;
}

bool toBool(const std::string& s) {
  if (s == "true") return true;
  if (s == "false") return false;
  bad("'" + s + "' is not true or false");
}

std::vector<float> toFloats(const std::string& s, std::size_t n) {
  const auto w = words(s);
  if (w.size() != n) bad("expected " + std::to_string(n) + " numbers, got '" + s + "'");
  std::vector<float> out;
  out.reserve(n);
  for (const auto& x : w) out.push_back(toFloat(x));
  return out;
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::string fmt(float v) {
  char buf[32];
  // Nine significant digits are enough for a float to read back as the same value.
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}
std::string fmt(Vec3 v) { return fmt(v.x) + " " + fmt(v.y) + " " + fmt(v.z); }
std::string fmt(bool b) { return b ? "true" : "false"; }
std::string fmt(Color c) { return fmt(c.r) + " " + fmt(c.g) + " " + fmt(c.b) + " " + fmt(c.a); }

namespace {
// Single precision, the way the game holds its numbers; beyond its range, the infinity of that sign.
float single(double v) {
  if (std::fabs(v) > FLT_MAX && std::isfinite(v)) return v > 0 ? INFINITY : -INFINITY;
  return static_cast<float>(v);
}
}  // namespace

bool isComparison(const std::string& op) {
  for (const char* o : {"==", "!=", "<", "<=", ">", ">=", "~="})
    if (op == o) return true;
  return false;
}

bool compare(const std::string& actual, const std::string& op, const std::string& expected) {
  if (!isComparison(op)) bad("unknown comparison '" + op + "'");
  const auto a = words(actual), e = words(expected);
  bool numeric = !a.empty() && a.size() == e.size();
  std::vector<double> av, ev;
  for (std::size_t i = 0; numeric && i < a.size(); ++i) {
    double x = 0, y = 0;
    numeric = readNumber(a[i], x) && readNumber(e[i], y);
    av.push_back(x);
    ev.push_back(y);
  }
  // Text with no words, differing word counts or one non-number ends here, where only equality has
  // a meaning.
  if (!numeric) {
    if (op == "==") return trim(actual) == trim(expected);
    if (op == "!=") return trim(actual) != trim(expected);
    bad("'" + op + "' needs numbers");
  }
  for (std::size_t i = 0; i < av.size(); ++i) {
    // Narrowing both sides lets 0.1 match the printed 0.100000001, as both become the same float;
    // ~= uses the unrounded doubles.
    const float x = single(av[i]), y = single(ev[i]);
    bool ok;
    if (op == "==") ok = x == y;
    else if (op == "!=") ok = x != y;
    else if (op == "<") ok = x < y;
    else if (op == "<=") ok = x <= y;
    else if (op == ">") ok = x > y;
    else if (op == ">=") ok = x >= y;
    else ok = std::fabs(av[i] - ev[i]) <= 1e-4;
    // One differing word settles != as true, while the other operators need every word to hold: 1
    // 2 3 != 1 2 4 passes on the third word.
    if (op == "!=") {
      if (ok) return true;
      continue;
    }
    if (!ok) return false;
  }
  return op != "!=";
}

}  // namespace dh::scenario

#pragma once
// The scenario language's numbers and values: read strictly (a malformed or out-of-range number is a
// bad line, never a wrapped or undefined value), printed the way `get` shows them, and compared.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace dh::scenario {

// Any number text strtod reads whole ("nan" and "inf" included); false otherwise.
bool readNumber(const std::string& s, double& v);
// A finite number a float holds.
float toFloat(const std::string& s);
// A finite number in [lo, hi].
float toFloatIn(const std::string& s, float lo, float hi, const char* what);
// A number that rounds to an int (1e30 does not).
int toInt(const std::string& s);
// A whole number in [lo, hi], written without a fraction or exponent.
std::int64_t toWhole(const std::string& s, std::int64_t lo, std::int64_t hi, const char* what);
bool toBool(const std::string& s);
// `n` numbers in one text ("1 2 3").
std::vector<float> toFloats(const std::string& s, std::size_t n);

std::vector<std::string> words(const std::string& s);
std::string trim(const std::string& s);

std::string fmt(float v);
std::string fmt(Vec3 v);
std::string fmt(bool b);
std::string fmt(Color c);

// Compares as numbers when both sides (each word of them) read as numbers, as text otherwise.
// `op` is one of == != < <= > >= ~= (the last: within 1e-4).
bool compare(const std::string& actual, const std::string& op, const std::string& expected);
bool isComparison(const std::string& op);

}  // namespace dh::scenario

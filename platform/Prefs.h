#pragma once
// The persistent preference store: integers and floats under string keys, written at once.
#include <string>

namespace dh {

class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual int getInt(const std::string& key, int fallback = 0) const = 0;
  virtual float getFloat(const std::string& key, float fallback = 0) const = 0;
  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
};

}  // namespace dh

#pragma once
// The preference store on disk: one small text file of `key=type:value` lines, rewritten whole on every
// change through a temporary file, fsync and rename, so a crash never leaves half a file. A file that
// cannot be read is moved aside with a ".corrupt" suffix and the game starts from defaults.
#include <map>
#include <string>
#include <variant>

#include "platform/Prefs.h"

namespace dh {

class PrefsFile final : public Prefs {
 public:
  // An empty path keeps the store in memory only.
  explicit PrefsFile(std::string path);

  int getInt(const std::string& key, int fallback = 0) const override;
  float getFloat(const std::string& key, float fallback = 0) const override;
  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  bool hasKey(const std::string& key) const override;
  void clear();

  const std::string& path() const { return path_; }
  // The file the game uses when no --prefs is given: $XDG_DATA_HOME/dreadhouse/prefs.txt
  // (or ~/.local/share/dreadhouse/prefs.txt).
  static std::string defaultPath();

 private:
  void read();
  void write() const;

  std::string path_;
  std::map<std::string, std::variant<int, float>> values_;
};

}  // namespace dh

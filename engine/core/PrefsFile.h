#pragma once
// The preference store on disk: one small text file (see PrefsText.h), rewritten whole on every change
// through the OS seam's atomic write, so a crash never leaves half a file. A setting the player made is
// never lost silently:
// - lines that do not read are reported; the file as it was is copied aside (".corrupt", then
//   ".corrupt.2" … ".corrupt.9", the oldest reused after that) and rewritten with the lines that did;
// - a file that exists but cannot be read is left alone: the game plays on defaults, stores nothing,
//   and says so once;
// - a value the file could not read back (not finite, beyond any setting's range, a key it cannot
//   hold) is refused when set.
#include <string>

#include "engine/core/PrefsText.h"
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
  // False when the file could not be read and is being left alone.
  bool storing() const { return storing_; }
  // The file the game uses when no --prefs is given: prefs.txt in the OS seam's data folder.
  static std::string defaultPath();

 private:
  void read();
  void write() const;
  std::string copyAside(const std::string& text) const;

  std::string path_;
  bool storing_ = true;
  PrefValues values_;
};

}  // namespace dh

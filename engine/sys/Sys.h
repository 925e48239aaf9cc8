#pragma once
// The seam between the engine and the machine it runs on: opening a web address, the folder for the
// player's files, reading and atomically replacing a file, the frame clock and freed memory. Nothing above this
// seam calls the operating system for these. One implementation per kind of machine sits in its own
// folder (posix/ for desktops; a browser or phone one beside it), and the build picks one.
#include <string>
#include <string_view>

namespace dh::sys {

// What a call to the machine came to: worked, or one line saying why not.
struct Outcome {
  std::string error;  // empty when it worked
  explicit operator bool() const { return error.empty(); }
};

// Hands a web address to the system's browser. The address is already known to be a safe web
// address (see WebAddress.h). Fails when no browser could be started or the opener says it found none.
Outcome openUrl(const std::string& address);

// The folder where the game keeps the player's files (it may not exist yet).
std::string dataDir();

enum class ReadState { read, missing, unreadable };
// Reads a whole file into `text`. `missing` when nothing is at `path`; `unreadable` (with `error`)
// when something is there that cannot be read.
ReadState readFile(const std::string& path, std::string& text, std::string& error);

// Replaces the file at `path` with `data` so that a crash at any moment leaves either the old file or
// the new one whole. Missing folders on the way are made; a symbolic link keeps pointing at its
// target, which is the file replaced.
Outcome writeFileAtomic(const std::string& path, std::string_view data);

// Seconds on a clock that never goes back, from an arbitrary start.
double clockSeconds();

// Hands the memory freed since (by every thread) back to the machine where the allocator keeps it
// resident: a big job done on a worker thread (the scene's document, painting, baking) leaves that
// thread's heap holding megabytes the rest of the game never reuses.
void releaseFreedMemory();

// Has the threads share at most two heaps, where the allocator would give each busy thread its own
// (the loader, the painters, the bake): measured with the benchmark, 5-14 MiB less resident at peak
// and the same start-up. Called first thing in main, before any thread starts.
void shareHeaps();

}  // namespace dh::sys

#pragma once
// The target chain's look-up from a hit's name or tag to the rows that test it, in table order: an
// open-addressing table of power-of-two size with an FNV-1a hash, so a frame's look-up is one short
// hash, a mask and usually one string comparison.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dh::interaction {

class ChainIndex {
 public:
  // Rows must be added in increasing order.
  void add(const std::string& key, std::uint16_t row);
  const std::vector<std::uint16_t>& find(std::string_view key) const;

 private:
  struct Slot {
    bool used = false;
    std::string key;
    std::vector<std::uint16_t> rows;
  };
  static constexpr std::size_t kSlots = 512;  // more than twice the chain's keys

  std::size_t slotOf(std::string_view key) const;  // the key's slot, or the free slot it would take

  std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
  std::size_t used_ = 0;
};

}  // namespace dh::interaction

/*
 * Linear probing over a table kept at most half full, so a probe reaches its key or a free slot,
 * whose empty rows are what a look-up of an unknown key returns.
 */
#include "game/Scripts/Diger/ChainIndex.h"

#include <stdexcept>

namespace dh::interaction {

std::size_t ChainIndex::slotOf(std::string_view key) const {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  for (std::size_t i = h & (kSlots - 1);; i = (i + 1) & (kSlots - 1))
    if (!slots_[i].used || slots_[i].key == key) return i;
}

void ChainIndex::add(const std::string& key, std::uint16_t row) {
  Slot& s = slots_[slotOf(key)];
  if (!s.used) {
    // With 512 slots, the 257th distinct key throws.
    if (++used_ > kSlots / 2) throw std::length_error("the target chain has more keys than its index holds");
    s.used = true;
    s.key = key;
  }
  s.rows.push_back(row);
}

const std::vector<std::uint16_t>& ChainIndex::find(std::string_view key) const { return slots_[slotOf(key)].rows; }

}  // namespace dh::interaction

/*
 * Keeps angle and value pairs packed in fixed chunks and turns them into text on request. Append
 * fills the last chunk and starts another when it is full, so stored samples never move until
 * Clear drops them all.
 */
#include "platform/SampleStore.h"

#include <cstring>

#include "platform/NumberText.h"

namespace platform {
namespace {
static_assert(sizeof(long double) >= 10);
void Pack(std::array<unsigned char, 10>& to, long double v) { std::memcpy(to.data(), &v, 10); }
long double Unpack(const std::array<unsigned char, 10>& from) {
  // Zeroed first, as the copy fills only ten bytes of a possibly larger type.
  long double v = 0;
  std::memcpy(&v, from.data(), 10);
  return v;
}
}  // namespace

SampleStore::SampleStore(QObject* parent) : QObject(parent) {}
SampleStore::~SampleStore() = default;

void SampleStore::Clear(const std::string& decimalSeparator) {
  chunks_.clear();
  chunks_.shrink_to_fit();
  count_ = 0;
  sep_ = decimalSeparator;
  // Sent last, so listeners already find the store empty.
  emit Cleared();
}

void SampleStore::Append(long double angle, long double value) {
  const std::int64_t slot = count_ % ChunkSize;
  if (slot == 0) chunks_.emplace_back(new Packed[ChunkSize]);
  Packed& p = chunks_.back()[slot];
  Pack(p.angle, angle);
  Pack(p.value, value);
  ++count_;
}

// No bounds check: `i` must lie in 0 to Count() - 1. Sample 65537 is slot 1 of chunk 1.
const SampleStore::Packed& SampleStore::At(std::int64_t i) const {
  return chunks_[static_cast<std::size_t>(i / ChunkSize)][i % ChunkSize];
}

long double SampleStore::Angle(std::int64_t i) const { return Unpack(At(i).angle); }
long double SampleStore::Value(std::int64_t i) const { return Unpack(At(i).value); }

QString SampleStore::AngleText(std::int64_t i) const {
  return QString::fromStdString(numtext::FloatToStr(Angle(i), sep_));
}
QString SampleStore::ValueText(std::int64_t i) const {
  return QString::fromStdString(numtext::FloatToStr(Value(i), sep_));
}

}  // namespace platform

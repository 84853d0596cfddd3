// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/SampleStore.h"

#include <QTimer>
#include <algorithm>
#include <cstring>

#include "model/Pattern.h"
#include "platform/text/NumberText.h"

namespace platform {
namespace {
// Keeps samples as packed 10-byte numbers in fixed-size chunks and turns them into text on
// request. Appending arms a single-shot timer, whose timeout emits Grew once for the whole batch.
// Clear drops the samples with any pending announcement and sets the separator that later texts
// use.
static_assert(sizeof(long double) >= 10);
long double Unpack(const std::array<unsigned char, 10>& from) {
  // The zero start gives the padding bytes, which the copy leaves alone, a defined value.
  long double v = 0;
  std::memcpy(&v, from.data(), 10);
  return v;
}
}  // namespace

void SampleStore::Pack(std::array<unsigned char, 10>& to, long double v) {
  // The 80-bit value without the padding bytes.
  std::memcpy(to.data(), &v, 10);
}

SampleStore::SampleStore(QObject* parent) : QObject(parent) {
  announceTimer_ = new QTimer(this);
  announceTimer_->setSingleShot(true);
  announceTimer_->setInterval(AnnounceIntervalMs);
  connect(announceTimer_, &QTimer::timeout, this, &SampleStore::AnnounceNow);
}

SampleStore::~SampleStore() = default;

void SampleStore::Clear(const std::string& decimalSeparator) {
  chunks_.clear();
  chunks_.shrink_to_fit();
  count_ = 0;
  sep_ = decimalSeparator;
  listed_ = true;
  // A pending Grew would speak of samples that are gone, so it is dropped before Cleared goes out.
  announcePending_ = false;
  announceTimer_->stop();
  emit Cleared();
}

void SampleStore::ArmAnnouncement() {
  announcePending_ = true;
  announceTimer_->start();
}

void SampleStore::AnnounceNow() {
  if (!announcePending_) return;
  // The flag falls before the signal, so an append made by a connected slot can arm the timer
  // again.
  announcePending_ = false;
  announceTimer_->stop();
  emit Grew();
}

const SampleStore::Packed& SampleStore::At(std::int64_t i) const {
  // Sample 65537 is slot 1 of chunk 1; i must lie in [0, Count()).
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

QString SampleStore::SampleText(std::int64_t i) const {
  return QString::fromStdString(model::SampleText({Angle(i), Value(i)}, sep_));
}

void SampleStore::Read(std::int64_t from, std::int64_t n, long double* angles,
                       long double* values) const {
  std::int64_t k = 0;
  while (k < n) {
    const std::int64_t i = from + k;
    const Packed* chunk = chunks_[static_cast<std::size_t>(i / ChunkSize)].get();
    const std::int64_t slot = i % ChunkSize;
    // Stops at the chunk's end: from = 65530 with n = 10 takes 6 samples, then 4 from slot 0 of
    // the next chunk.
    const std::int64_t take = std::min(n - k, ChunkSize - slot);
    // Byte copies: going through the FPU here would stall on every sample.
    for (std::int64_t j = 0; j < take; ++j, ++k) {
      std::memcpy(&angles[k], chunk[slot + j].angle.data(), 10);
      std::memcpy(&values[k], chunk[slot + j].value.data(), 10);
    }
  }
}

}  // namespace platform

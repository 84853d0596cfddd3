// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The samples of the last calculation: angle and value pairs kept as numbers, 20 bytes a
// sample in chunks (no reallocation of the whole store as it grows). The lists show them as
// text, made when a line is looked at; the texts are those of FloatToStr with the separator
// in force when the store was last cleared.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace platform {

class SampleStore : public QObject {
  Q_OBJECT
 public:
  // Appends are announced at most once per this interval (about 60 times a second).
  static constexpr int AnnounceIntervalMs = 16;

  explicit SampleStore(QObject* parent = nullptr);
  ~SampleStore() override;

  // Empties the store for a run that lists into it.
  void Clear(const std::string& decimalSeparator);
  // Whether a run has ever listed into the store (the list then carries its header).
  bool Listed() const { return listed_; }
  // Cheap: no signal per sample; the first append after an announcement arms one timer.
  void Append(long double angle, long double value) {
    const std::int64_t slot = count_ % ChunkSize;
    if (slot == 0) chunks_.emplace_back(new Packed[ChunkSize]);
    Packed& p = chunks_.back()[slot];
    Pack(p.angle, angle);
    Pack(p.value, value);
    ++count_;
    if (!announcePending_) ArmAnnouncement();
  }

  std::int64_t Count() const { return count_; }
  long double Angle(std::int64_t i) const;
  long double Value(std::int64_t i) const;
  // Copies samples [from, from + n) into `angles` and `values` (n places each), for readers
  // that walk millions of samples; the range must lie within Count().
  void Read(std::int64_t from, std::int64_t n, long double* angles, long double* values) const;
  QString AngleText(std::int64_t i) const;
  QString ValueText(std::int64_t i) const;
  // "angle;value", the line of the chart values list.
  QString SampleText(std::int64_t i) const;
  const std::string& Separator() const { return sep_; }

  // Emits a pending Grew() now (before reading the views' row counts in one go).
  void AnnounceNow();

 signals:
  // Emitted after Clear.
  void Cleared();
  // Emitted when samples were appended since the last announcement, at most every
  // AnnounceIntervalMs while the event loop runs.
  void Grew();

 private:
  struct Packed {
    std::array<unsigned char, 10> angle;
    std::array<unsigned char, 10> value;
  };
  static_assert(sizeof(Packed) == 20);
  static constexpr std::int64_t ChunkSize = 1 << 16;
  static void Pack(std::array<unsigned char, 10>& to, long double v);
  const Packed& At(std::int64_t i) const;
  void ArmAnnouncement();

  std::vector<std::unique_ptr<Packed[]>> chunks_;
  std::int64_t count_ = 0;
  std::string sep_ = ",";
  bool listed_ = false;
  bool announcePending_ = false;
  QTimer* announceTimer_ = nullptr;
};

}  // namespace platform

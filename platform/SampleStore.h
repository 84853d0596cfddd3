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

namespace platform {

class SampleStore : public QObject {
  Q_OBJECT
 public:
  explicit SampleStore(QObject* parent = nullptr);
  ~SampleStore() override;

  void Clear(const std::string& decimalSeparator);
  void Append(long double angle, long double value);

  std::int64_t Count() const { return count_; }
  long double Angle(std::int64_t i) const;
  long double Value(std::int64_t i) const;
  QString AngleText(std::int64_t i) const;
  QString ValueText(std::int64_t i) const;
  const std::string& Separator() const { return sep_; }

 signals:
  // Emitted after Clear; appends are announced by the views on their own schedule.
  void Cleared();

 private:
  struct Packed {
    std::array<unsigned char, 10> angle;
    std::array<unsigned char, 10> value;
  };
  static constexpr std::int64_t ChunkSize = 1 << 16;
  const Packed& At(std::int64_t i) const;

  std::vector<std::unique_ptr<Packed[]>> chunks_;
  std::int64_t count_ = 0;
  std::string sep_ = ",";
};

}  // namespace platform

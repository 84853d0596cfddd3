#pragma once
// A read-only, scrollable list of lines over a SampleStore: the angles, the values, or the
// "angle;value" lines under an optional header line. Lines can be selected and copied
// (Ctrl+C). Appends reach the screen at most about 60 times a second.

#include <QListView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "platform/SampleStore.h"

namespace platform {

class MemoListModel;

class MemoList : public QListView {
  Q_OBJECT
 public:
  enum class TColumn { Angle, Value, Sample };
  MemoList(SampleStore* store, TColumn column, QWidget* parent = nullptr);

  // The header line shown above the samples (the Sample column only), or none.
  void SetHeader(std::optional<QString> header);
  bool HasHeader() const { return header_.has_value(); }

  std::int64_t LineCount() const;
  QString Line(std::int64_t i) const;
  // The number a line of the Angle or Value column holds; none for a header or a missing line.
  std::optional<long double> Number(std::int64_t i) const;
  // Every line followed by `eol`.
  QString Text(const QString& eol = QStringLiteral("\n")) const;

  SampleStore* Store() const { return store_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void CopySelection() const;

  SampleStore* store_;
  TColumn column_;
  std::optional<QString> header_;
  MemoListModel* model_;
};

}  // namespace platform

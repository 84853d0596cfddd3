#include "platform/MemoList.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace platform {

// Shows as many rows as the store holds, catching up with appends on a 16 ms timer.
class MemoListModel final : public QAbstractListModel {
 public:
  MemoListModel(MemoList* list) : QAbstractListModel(list), list_(list) {
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, [this] { CatchUp(); });
    timer_.start();
    connect(list->Store(), &SampleStore::Cleared, this, [this] { Reset(); });
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : shown_;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return list_->Line(index.row());
  }

  void Reset() {
    beginResetModel();
    // Qt counts rows in int, so a longer store is shown only up to INT_MAX lines.
    shown_ = static_cast<int>(std::min<std::int64_t>(list_->LineCount(), INT_MAX));
    endResetModel();
  }

  void CatchUp() {
    const int target = static_cast<int>(std::min<std::int64_t>(list_->LineCount(), INT_MAX));
    if (target == shown_) return;
    // Fewer lines than shown means the old rows no longer stand for the same samples, so the model
    // starts afresh.
    if (target < shown_) {
      Reset();
      return;
    }
    // Both row numbers are inclusive: going from 3 shown lines to 5 inserts rows 3 to 4.
    beginInsertRows({}, shown_, target - 1);
    shown_ = target;
    endInsertRows();
  }

 private:
  MemoList* list_;
  QTimer timer_;
  int shown_ = 0;
};

MemoList::MemoList(SampleStore* store, TColumn column, QWidget* parent)
    : QListView(parent), store_(store), column_(column) {
  // The model's constructor calls Store(), so store_ must be set by then, as the initialiser list
  // does.
  model_ = new MemoListModel(this);
  setModel(model_);
  // Spares the view from measuring each row, which matters with very many samples.
  setUniformItemSizes(true);
  setLayoutMode(QListView::SinglePass);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void MemoList::SetHeader(std::optional<QString> header) {
  header_ = std::move(header);
  // A header coming or going moves every line, so an insertion at the end would not do.
  model_->Reset();
}

std::int64_t MemoList::LineCount() const { return store_->Count() + (header_ ? 1 : 0); }

QString MemoList::Line(std::int64_t i) const {
  if (header_) {
    if (i == 0) return *header_;
    --i;
  }
  if (i < 0 || i >= store_->Count()) return {};
  switch (column_) {
    case TColumn::Angle:
      return store_->AngleText(i);
    case TColumn::Value:
      return store_->ValueText(i);
    case TColumn::Sample:
      return store_->AngleText(i) + QLatin1Char(';') + store_->ValueText(i);
  }
  return {};
}

std::optional<long double> MemoList::Number(std::int64_t i) const {
  if (header_) {
    if (i == 0) return std::nullopt;
    --i;
  }
  if (i < 0 || i >= store_->Count()) return std::nullopt;
  switch (column_) {
    case TColumn::Angle:
      return store_->Angle(i);
    case TColumn::Value:
      return store_->Value(i);
    case TColumn::Sample:
      return std::nullopt;
  }
  return std::nullopt;
}

QString MemoList::Text(const QString& eol) const {
  QString out;
  const std::int64_t n = LineCount();
  for (std::int64_t i = 0; i < n; ++i) {
    out += Line(i);
    out += eol;
  }
  return out;
}

void MemoList::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) {
    CopySelection();
    return;
  }
  QListView::keyPressEvent(e);
}

void MemoList::CopySelection() const {
  QModelIndexList rows = selectionModel()->selectedRows();
  // The selection model does not promise rows in list order, so they are sorted before copying.
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QStringList lines;
  for (const QModelIndex& r : rows) lines << Line(r.row());
  QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace platform

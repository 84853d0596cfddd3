#pragma once
// The chart values window: the angles and the values of the listed samples, side by side.
// Its two lists are the store the chart windows redraw from.

#include <QWidget>

class QPushButton;
namespace platform {
class MemoList;
class SampleStore;
}

class TForm11 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm11(platform::SampleStore* store, QWidget* parent = nullptr);

  platform::MemoList* Memo1 = nullptr;  // angles
  platform::MemoList* Memo2 = nullptr;  // values
  QPushButton* BitBtn1 = nullptr;       // "&Close"
};

extern TForm11* Form11;

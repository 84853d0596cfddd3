#pragma once
// The values window: the sample list ("angle;value" lines) and the project report.

#include <QWidget>

class QPushButton;
class QPlainTextEdit;
namespace platform {
class MemoList;
class SampleStore;
}

class TForm6 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm6(platform::SampleStore* store, QWidget* parent = nullptr);

  platform::MemoList* Memo1 = nullptr;  // header and sample lines
  QPlainTextEdit* Memo2 = nullptr;      // the report
  QPushButton* Button1 = nullptr;       // "Hodnoty samostatne"
  QPushButton* BitBtn1 = nullptr;       // "&Close"
};

extern TForm6* Form6;

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: program name and version, a few words, the author's e-mail and web links.
// A click anywhere but on a link, or Enter, closes it.

#include <QLabel>
#include <QUrl>
#include <QWidget>

class QFrame;

class AboutBox : public QWidget {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);

  static inline const QString MailAddress = QStringLiteral("velmorat@example.org");
  static inline const QString WebAddress = QStringLiteral("https://velmorat.example.org");
  // The mailto link with its subject and body.
  static QUrl MailUrl();

  QLabel* Image1 = nullptr;  // background
  QLabel* Image2 = nullptr;  // program icon
  QLabel* Label1 = nullptr;  // title
  QLabel* Label2 = nullptr;  // version
  QLabel* Label3 = nullptr;  // description
  QFrame* Panel1 = nullptr;  // the line under the description
  QLabel* Label4 = nullptr;  // first further line
  QLabel* Label5 = nullptr;  // second further line
  QLabel* Label6 = nullptr;  // "e-mail: "
  QLabel* Label7 = nullptr;  // e-mail link
  QLabel* Label8 = nullptr;  // web link

  void Label7Click();  // open the mail client
  void Label8Click();  // open the web page

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void SetLinkHot(QLabel* link, bool hot);
};

extern AboutBox* Form5;

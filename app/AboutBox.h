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

  QLabel* background = nullptr;        // background
  QLabel* icon = nullptr;              // program icon
  QLabel* titleLabel = nullptr;        // title
  QLabel* versionLabel = nullptr;      // version
  QLabel* descriptionLabel = nullptr;  // description
  QFrame* rule = nullptr;              // the line under the description
  QLabel* purposeLabel = nullptr;      // first further line
  QLabel* purposeLabel2 = nullptr;     // second further line
  QLabel* mailCaption = nullptr;       // "e-mail: "
  QLabel* mailLink = nullptr;          // e-mail link
  QLabel* webLink = nullptr;           // web link
  QLabel* copyrightLabel = nullptr;    // "Copyright 2026 Velmorat developers"
  QLabel* licenceLabel = nullptr;      // the licence

  void OpenMail();     // open the mail client
  void OpenWebPage();  // open the web page

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void SetLinkHot(QLabel* link, bool hot);
};

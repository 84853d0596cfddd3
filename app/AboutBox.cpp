// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutBox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QUrlQuery>

#include "platform/widgets/ColourKey.h"
#include "platform/widgets/Controls.h"
#include "platform/desktop/Services.h"
#include "platform/widgets/SvgPicture.h"
#include "platform/desktop/WindowPlacement.h"

AboutBox* Form5 = nullptr;

namespace {

const QString CloseHint = QStringLiteral("Kliknutím zavriete toto okno.");

QFont Face(const char* family, int pixels, bool bold) {
  QFont f = platform::PixelFont(QString::fromLatin1(family), pixels);
  f.setBold(bold);
  return f;
}

void SetTextColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

}  // namespace

QUrl AboutBox::MailUrl() {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(MailAddress);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Velmorat v1.0"));
  query.addQueryItem(QStringLiteral("body"), QStringLiteral("Vaša správa..."));
  url.setQuery(query);
  return url;
}

AboutBox::AboutBox(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form5"), QStringLiteral("O programe"), 371, 215);
  setFont(Face("Tahoma", 11, false));
  // The key colour's white stays white whatever the desktop's palette.
  platform::SetWindowColours(this, Qt::white, Qt::black);

  auto label = [this](const char* name, const QString& text, const QFont& font, int x, int y) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->adjustSize();
    l->move(x, y);
    return l;
  };

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(rect());
  Image1->setPixmap(
      SvgPixmap(QStringLiteral(":/about_background.svg"), size(), devicePixelRatio()));
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(20, 16, 32, 32);
  Image2->setPixmap(SvgPixmap(QStringLiteral(":/icon.svg"), QSize(32, 32), devicePixelRatio()));

  Label1 = label("Label1", QStringLiteral(" Velmorat "), Face("Tahoma", 24, true), 60, 12);
  SetTextColour(Label1, QColor(255, 0, 0));
  Label2 = label("Label2", QStringLiteral(" Verzia: 1.0   32bit"), Face("Arial", 13, true), 64, 40);
  Label3 = label("Label3", QStringLiteral("Program pre výpočet a simuláciu špirálovej antény."),
                 font(), 16, 56);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(16, 72, 337, 1);
  Panel1->setAutoFillBackground(true);
  {
    QPalette line = Panel1->palette();
    line.setColor(QPalette::Window, QColor(0, 96, 96));
    Panel1->setPalette(line);
  }
  Label4 = label("Label4", QStringLiteral("Návrh rozmerov, zisku a vyžarovacej charakteristiky"),
                 font(), 16, 84);
  Label5 =
      label("Label5", QStringLiteral("axiálnej špirálovej antény s reflektorom."), font(), 16, 102);
  Label6 = label("Label6", QStringLiteral("e-mail: "), font(), 16, 140);
  Label7 = label("Label7", MailAddress, font(), 16 + Label6->width(), 140);
  Label8 = label("Label8", WebAddress, font(), 16, 160);

  for (QWidget* w :
       {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image2), static_cast<QWidget*>(Label1),
        static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
        static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6)})
    w->setToolTip(CloseHint);
  for (QLabel* link : {Label7, Label8}) {
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
    SetLinkHot(link, false);
  }
  // Labels and the line pass their clicks on to the window, which closes; Enter needs the
  // keyboard focus.
  setFocusPolicy(Qt::StrongFocus);

  platform::CentreOnScreen(this);
}

void AboutBox::SetLinkHot(QLabel* link, bool hot) {
  QFont f = link->font();
  f.setUnderline(hot);
  link->setFont(f);
  SetTextColour(link, hot ? QColor(255, 0, 0) : QColor(0, 0, 255));
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  auto* link = qobject_cast<QLabel*>(watched);
  if (link != Label7 && link != Label8) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter:
      SetLinkHot(link, true);
      break;
    case QEvent::Leave:
      SetLinkHot(link, false);
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
          link->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        if (link == Label7)
          Label7Click();
        else
          Label8Click();
      }
      return true;
    case QEvent::MouseButtonPress:
      return true;  // a link does not close the box
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void AboutBox::Label7Click() {
  if (!platform::OpenUrl(MailUrl()))
    platform::MessageBox(QStringLiteral("E-mailového klienta sa nepodarilo otvoriť."));
}

void AboutBox::Label8Click() {
  if (!platform::OpenUrl(QUrl(WebAddress)))
    platform::MessageBox(QStringLiteral("Stránku sa nepodarilo otvoriť."));
}

void AboutBox::mousePressEvent(QMouseEvent* e) {
  // Reached from the background, the icon, the texts and the line (the links keep theirs).
  if (e->button() == Qt::LeftButton) {
    close();
    return;
  }
  QWidget::mousePressEvent(e);
}

void AboutBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void AboutBox::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  for (QLabel* link : {Label7, Label8}) SetLinkHot(link, false);
  platform::ApplyColourKey(this, Qt::white);
  activateWindow();
  setFocus();
}

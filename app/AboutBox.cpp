// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutBox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QUrlQuery>

#include "platform/desktop/Services.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/widgets/ColourKey.h"
#include "platform/widgets/Contrast.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/SvgPicture.h"

namespace {

// Builds a frameless fixed-size box once in the constructor, with its parts at pixel positions,
// and then runs it by events. A left press on the picture or a plain text goes unhandled by that
// child and reaches mousePressEvent, which closes the box. Events on the two links are seen first
// by eventFilter, which changes their look on hover and opens the mail client or the web page on a
// click. SetLinkHot holds the look of both links and is shared by the constructor, the hover
// events and showEvent, which puts the links back to rest and takes the keyboard focus so that
// Enter works.
const char* const CloseHint = QT_TRANSLATE_NOOP("AboutBox", "Kliknutím zavriete toto okno.");

QFont Face(const char* family, int pixels, bool bold) {
  QFont f = platform::PixelFont(QString::fromLatin1(family), pixels);
  f.setBold(bold);
  return f;
}

// Changes one role in a copy of the widget's palette and hands the copy back, so the other colours
// stay as they were. WindowText is the role a QLabel draws its text with.
void SetTextColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

}  // namespace

QUrl AboutBox::MailUrl() {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  // A mailto link has no host: the address is the path, and subject and body follow as its query.
  // The subject is the same in every language, the body is translated.
  url.setPath(MailAddress);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Velmorat v1.0"));
  query.addQueryItem(QStringLiteral("body"), AboutBox::tr("Vaša správa..."));
  url.setQuery(query);
  return url;
}

AboutBox::AboutBox(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form5"), tr("O programe"), 371, 215);
  // Must come before the labels: several of them take font() from the window when they are made.
  setFont(Face("Tahoma", 11, false));
  // The key colour's white stays white whatever the desktop's palette.
  platform::SetWindowColours(this, Qt::white, Qt::black);

  // Makes a text label sized to its text with its top left corner at (x, y). Plain text keeps
  // characters such as < in a translation from being read as markup.
  auto label = [this](const char* name, const QString& text, const QFont& font, int x, int y) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    // After setFont, since the size depends on the font; mailLink is placed by the width found
    // here.
    l->adjustSize();
    l->move(x, y);
    return l;
  };

  // Made first so that it lies at the bottom: children created later are stacked above it.
  background = new QLabel(this);
  background->setObjectName(QStringLiteral("Image1"));
  background->setGeometry(rect());
  background->setPixmap(
      SvgPixmap(QStringLiteral(":/about_background.svg"), size(), devicePixelRatio()));
  icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("Image2"));
  icon->setGeometry(20, 16, 32, 32);
  icon->setPixmap(SvgPixmap(QStringLiteral(":/icon.svg"), QSize(32, 32), devicePixelRatio()));

  titleLabel = label("Label1", QStringLiteral(" Velmorat "), Face("Tahoma", 24, true), 60, 12);
  platform::SetHeadingColour(titleLabel, QColor(255, 0, 0));
  versionLabel =
      label("Label2", tr(" Verzia: 1.0   32bit"), Face("Arial", 13, true), 64, 40);
  descriptionLabel =
      label("Label3", tr("Program pre výpočet a simuláciu špirálovej antény."), font(), 16, 56);
  rule = new QFrame(this);
  rule->setObjectName(QStringLiteral("Panel1"));
  rule->setGeometry(16, 72, 337, 1);
  // A QFrame with no frame style draws nothing itself; the line is its one-pixel-high area filled
  // with the palette's Window colour.
  rule->setAutoFillBackground(true);
  {
    QPalette line = rule->palette();
    line.setColor(QPalette::Window, QColor(0, 96, 96));
    rule->setPalette(line);
  }
  purposeLabel =
      label("Label4", tr("Návrh rozmerov, zisku a vyžarovacej charakteristiky"), font(), 16, 84);
  purposeLabel2 = label("Label5", tr("axiálnej špirálovej antény s reflektorom."), font(), 16, 102);
  mailCaption = label("Label6", QStringLiteral("e-mail: "), font(), 16, 140);
  // Starts where the caption ends, so the caption must exist and be sized first: a caption 40
  // pixels wide puts the link at x = 56.
  mailLink = label("Label7", MailAddress, font(), 16 + mailCaption->width(), 140);
  webLink = label("Label8", WebAddress, font(), 16, 160);
  copyrightLabel =
      label("Label9", QStringLiteral("Copyright 2026 Velmorat developers"), font(), 16, 180);
  licenceLabel =
      label("Label10", QCoreApplication::translate("AboutBox", "Licencia: GPL-3.0-or-later"),
            font(), 16, 195);

  // The links are left out, because a click on them does not close the box as the hint says.
  for (QWidget* w : {static_cast<QWidget*>(background), static_cast<QWidget*>(icon),
                     static_cast<QWidget*>(titleLabel), static_cast<QWidget*>(versionLabel),
                     static_cast<QWidget*>(descriptionLabel), static_cast<QWidget*>(purposeLabel),
                     static_cast<QWidget*>(purposeLabel2), static_cast<QWidget*>(mailCaption),
                     static_cast<QWidget*>(copyrightLabel), static_cast<QWidget*>(licenceLabel)})
    w->setToolTip(tr(CloseHint));
  for (QLabel* link : {mailLink, webLink}) {
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
    SetLinkHot(link, false);
  }
  // Labels and the line pass their clicks on to the window, which closes; Enter needs the
  // keyboard focus.
  setFocusPolicy(Qt::StrongFocus);

  platform::CentreOnScreen(this);
}

// Sets the whole look from `hot`, red and underlined or blue and plain, so repeated calls do no
// harm. The label is not resized, as an underline leaves the text's width alone.
void AboutBox::SetLinkHot(QLabel* link, bool hot) {
  QFont f = link->font();
  f.setUnderline(hot);
  link->setFont(f);
  SetTextColour(link, hot ? QColor(255, 0, 0) : QColor(0, 0, 255));
}

// Returning true keeps an event from the label and from the window behind it; hover events are
// passed on after the link is restyled.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  auto* link = qobject_cast<QLabel*>(watched);
  if (link != mailLink && link != webLink) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter:
      SetLinkHot(link, true);
      break;
    case QEvent::Leave:
      SetLinkHot(link, false);
      break;
    // The link opens on release, not on press. The label that took the press also gets the release
    // when the pointer has been dragged away, so the rect test lets the user back out: on a label
    // 100 pixels wide, a release at x = 120 opens nothing.
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
          link->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        if (link == mailLink)
          OpenMail();
        else
          OpenWebPage();
      }
      return true;
    case QEvent::MouseButtonPress:
      return true;  // a link does not close the box
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void AboutBox::OpenMail() {
  if (!platform::OpenUrl(MailUrl()))
    platform::MessageBox(tr("E-mailového klienta sa nepodarilo otvoriť."));
}

void AboutBox::OpenWebPage() {
  if (!platform::OpenUrl(QUrl(WebAddress)))
    platform::MessageBox(tr("Stránku sa nepodarilo otvoriť."));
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
  // Key_Return is the main key, Key_Enter the one on the number pad.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void AboutBox::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The box may have been closed with the pointer over a link, which would otherwise still look
  // hot.
  for (QLabel* link : {mailLink, webLink}) SetLinkHot(link, false);
  platform::ApplyColourKey(this, Qt::white);
  // Both are needed for Enter: the window must be active and hold the focus for keyPressEvent to
  // be called.
  activateWindow();
  setFocus();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The help window and the about box.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include "app/HelpColumns.h"
#include "app/MainWindow.h"
#include "app/HelpWindow.h"
#include "app/AboutBox.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

namespace {

QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

}  // namespace

class ShellWindows : public QObject {
  Q_OBJECT
 private slots:
  void helpShowsItsLinesWithTheirColours() {
    FormsFixture forms;
    QCOMPARE(Form4->size(), QSize(481, 481));
    QCOMPARE(Form4->minimumSize(), Form4->maximumSize());
    QCOMPARE(Form4->Lines.size(), 22);  // 21 lines, the sixth in two parts
    QCOMPARE(Form4->Lines.first()->text(), QStringLiteral("Špirálové antény (Helix Antennas)"));
    QCOMPARE(Form4->Lines[5]->text(),
             QStringLiteral(
                 "3. Kužeľové (ak LZ>>Ls)   - Anténa vyžaruje maximálne v smere kužeľa, ktorý "));
    QCOMPARE(Form4->Lines[6]->text(), QStringLiteral("zviera z osou špirály určitý uhol."));
    // The page's text keeps the blanks some lines end with.
    QCOMPARE(Form4->Lines[13]->text(), QStringLiteral("- Obvod špirály O=(3/4 až 3/4)*Lambda "));
    QCOMPARE(Form4->Lines[15]->text(), QStringLiteral("- Počet závitov n>3 "));
    QCOMPARE(Form4->Lines.last()->text(), QStringLiteral("5. Výpočet -> Zobraziť graf"));

    const QMap<int, QColor> headings = {
        {0, QColor(0, 0, 255)}, {12, QColor(0, 0, 255)}, {16, QColor(255, 0, 0)}};
    const QColor plain = QApplication::palette().color(QPalette::WindowText);
    int previousBottom = 0;
    for (int i = 0; i < Form4->Lines.size(); ++i) {
      const QLabel* line = Form4->Lines[i];
      const bool heading = headings.contains(i);
      QCOMPARE(TextColour(line), heading ? headings[i] : plain);
      QCOMPARE(line->font().bold(), heading);
      // Top to bottom, whole, inside the group.
      QVERIFY(line->y() >= previousBottom);
      previousBottom = line->geometry().bottom();
      QVERIFY2(Form4->frame->contentsRect().contains(line->geometry()),
               qPrintable(line->text()));
      QVERIFY(line->width() >= line->sizeHint().width());
    }
    // The three kinds of radiation: their dashes in one column, clear of the longest name, and
    // the continuation under the explanation, after the dash.
    int column = -1;
    for (int i = 3; i <= 5; ++i) {
      const auto* line = dynamic_cast<const TColumnLine*>(Form4->Lines[i]);
      QVERIFY2(line, qPrintable(Form4->Lines[i]->text()));
      QCOMPARE(line->x(), Form4->Lines[3]->x());
      if (column < 0) column = line->Column();
      QCOMPARE(line->Column(), column);
      QVERIFY(line->LeadWidth() < column);
    }
    QCOMPARE(Form4->Lines[6]->x(), Form4->Lines[5]->x() + column +
                                       Form4->Lines[5]->fontMetrics().horizontalAdvance("- "));
    QVERIFY(!Form4->closeButton->geometry().intersects(Form4->frame->geometry()));
  }

  void helpClosesWithItsButton() {
    FormsFixture forms;
    QCOMPARE(Form4->closeButton->text(), QStringLiteral("&Close"));
    Form4->show();
    QTest::mouseClick(Form4->closeButton, Qt::LeftButton);
    QVERIFY(!Form4->isVisible());
  }

  void aboutBoxLayout() {
    FakeServices fake;
    FormsFixture forms;
    QCOMPARE(Form5->size(), QSize(371, 215));
    QVERIFY(Form5->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(Form5->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(Form5->icon->pos(), QPoint(20, 16));
    QCOMPARE(Form5->rule->geometry(), QRect(16, 72, 337, 1));
    QCOMPARE(Form5->titleLabel->text(), QStringLiteral(" Velmorat "));
    QCOMPARE(TextColour(Form5->titleLabel), QColor(255, 0, 0));
    QCOMPARE(Form5->versionLabel->text(), QStringLiteral(" Verzia: 1.0   32bit"));
    QCOMPARE(Form5->descriptionLabel->text(),
             QStringLiteral("Program pre výpočet a simuláciu špirálovej antény."));
    QCOMPARE(Form5->mailCaption->text(), QStringLiteral("e-mail: "));
    QCOMPARE(Form5->mailLink->text(), AboutBox::MailAddress);
    QCOMPARE(Form5->webLink->text(), AboutBox::WebAddress);
    const QList<const QWidget*> face = {Form5->icon, Form5->titleLabel, Form5->versionLabel, Form5->descriptionLabel,
                                        Form5->rule, Form5->purposeLabel, Form5->purposeLabel2, Form5->mailCaption,
                                        Form5->mailLink, Form5->webLink};
    for (int i = 0; i < face.size(); ++i) {
      QVERIFY2(Form5->rect().contains(face[i]->geometry()), qPrintable(face[i]->objectName()));
      for (int j = i + 1; j < face.size(); ++j)
        QVERIFY2(!face[i]->geometry().intersects(face[j]->geometry()),
                 qPrintable(face[i]->objectName() + " overlaps " + face[j]->objectName()));
    }

    const QString hint = QStringLiteral("Kliknutím zavriete toto okno.");
    for (const QWidget* w :
         {static_cast<QWidget*>(Form5->background), static_cast<QWidget*>(Form5->icon),
          static_cast<QWidget*>(Form5->titleLabel), static_cast<QWidget*>(Form5->versionLabel),
          static_cast<QWidget*>(Form5->descriptionLabel), static_cast<QWidget*>(Form5->purposeLabel),
          static_cast<QWidget*>(Form5->purposeLabel2), static_cast<QWidget*>(Form5->mailCaption)})
      QCOMPARE(w->toolTip(), hint);
    for (const QWidget* w :
         {static_cast<QWidget*>(Form5->rule), static_cast<QWidget*>(Form5->mailLink),
          static_cast<QWidget*>(Form5->webLink)})
      QVERIFY(w->toolTip().isEmpty());

    // White is see-through: the rounded corners go, the face stays.
    Form5->show();
    QVERIFY(Form5->mask().contains(QPoint(185, 100)));
    QVERIFY(Form5->mask().contains(Form5->titleLabel->geometry().center()));
    QVERIFY(!Form5->mask().contains(QPoint(0, 0)));
    QVERIFY(!Form5->mask().contains(QPoint(370, 214)));
  }

  void linksLightUpUnderTheMouse() {
    FakeServices fake;
    FormsFixture forms;
    Form5->show();
    for (QLabel* link : {Form5->mailLink, Form5->webLink}) {
      QCOMPARE(TextColour(link), QColor(0, 0, 255));
      QVERIFY(!link->font().underline());
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
      QEvent enter(QEvent::Enter);
      QApplication::sendEvent(link, &enter);
      QCOMPARE(TextColour(link), QColor(255, 0, 0));
      QVERIFY(link->font().underline());
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(link, &leave);
      QCOMPARE(TextColour(link), QColor(0, 0, 255));
      QVERIFY(!link->font().underline());
      QVERIFY(!link->font().bold());
    }
  }

  void mailLinkCarriesSubjectAndBody() {
    const QUrl url = AboutBox::MailUrl();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), AboutBox::MailAddress);
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Velmorat v1.0"));
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), QStringLiteral("Vaša správa..."));
    // Encoded for the shell: no raw blanks or non-ASCII letters.
    const QByteArray encoded = url.toEncoded();
    QVERIFY(!encoded.contains(' '));
    QVERIFY(
        encoded.startsWith("mailto:velmorat@example.org?subject=Velmorat%20v1.0&body=Va%C5%A1a"));
  }

  void clickingALinkOpensItOrReports_data() {
    QTest::addColumn<bool>("mail");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("failure");
    QTest::newRow("mail opens") << true << true << QString();
    QTest::newRow("mail fails") << true << false << "E-mailového klienta sa nepodarilo otvoriť.";
    QTest::newRow("web opens") << false << true << QString();
    QTest::newRow("web fails") << false << false << "Stránku sa nepodarilo otvoriť.";
  }
  void clickingALinkOpensItOrReports() {
    QFETCH(bool, mail);
    QFETCH(bool, opens);
    QFETCH(QString, failure);
    FakeServices fake;
    FormsFixture forms;
    fake.openUrlResult = opens;
    Form5->show();
    QTest::mouseClick(mail ? Form5->mailLink : Form5->webLink, Qt::LeftButton);
    QCOMPARE(fake.urls.size(), 1);
    QCOMPARE(fake.urls[0], mail ? AboutBox::MailUrl() : QUrl(AboutBox::WebAddress));
    if (failure.isEmpty()) {
      QVERIFY(fake.messages.isEmpty());
    } else {
      QCOMPARE(fake.messages.size(), 1);
      QCOMPARE(fake.messages[0].text, failure);
      QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Box);
    }
    QVERIFY(Form5->isVisible());  // a link leaves the box open
  }

  void clickOrEnterClosesTheAboutBox() {
    FakeServices fake;
    FormsFixture forms;
    for (QWidget* w : {static_cast<QWidget*>(Form5->background), static_cast<QWidget*>(Form5->icon),
                       static_cast<QWidget*>(Form5->titleLabel), static_cast<QWidget*>(Form5->versionLabel),
                       static_cast<QWidget*>(Form5->descriptionLabel), static_cast<QWidget*>(Form5->rule),
                       static_cast<QWidget*>(Form5->purposeLabel), static_cast<QWidget*>(Form5->purposeLabel2),
                       static_cast<QWidget*>(Form5->mailCaption)}) {
      Form5->show();
      QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
      QVERIFY2(!Form5->isVisible(), qPrintable(w->objectName()));
    }
    Form5->show();
    QTest::keyClick(Form5, Qt::Key_Return);
    QVERIFY(!Form5->isVisible());
    QVERIFY(fake.urls.isEmpty());
  }
};

QTEST_MAIN(ShellWindows)
#include "test_shell_windows.moc"

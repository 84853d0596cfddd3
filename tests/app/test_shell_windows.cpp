// SPDX-License-Identifier: GPL-3.0-or-later
// The help window and the about box.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include "app/AboutBox.h"
#include "app/HelpColumns.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "platform/widgets/Contrast.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

namespace {

// The colour a plain label draws its text with, read from the palette, so the tests can compare
// colours without rendering anything.
QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

}  // namespace

// Tests that need the windows build their own FormsFixture, and no setting outside it is changed,
// so there is nothing to restore between them. Tests that could raise a message or open an address
// put a FakeServices in front, which records both for checking.
class ShellWindows : public QObject {
  Q_OBJECT
 private slots:
  void helpShowsItsLinesWithTheirColours() {
    FormsFixture forms;
    QCOMPARE(Windows().help->size(), QSize(481, 481));
    QCOMPARE(Windows().help->minimumSize(), Windows().help->maximumSize());
    // The size is checked before any index is used. Because the sixth line takes entries 5 and 6,
    // an index is the line number less one up to entry 5 and the line number itself from entry 6
    // on.
    QCOMPARE(Windows().help->Lines.size(), 22);  // 21 lines, the sixth in two parts
    QCOMPARE(Windows().help->Lines.first()->text(),
             QStringLiteral("Špirálové antény (Helix Antennas)"));
    QCOMPARE(Windows().help->Lines[5]->text(),
             QStringLiteral(
                 "3. Kužeľové (ak LZ>>Ls)   - Anténa vyžaruje maximálne v smere kužeľa, ktorý "));
    QCOMPARE(Windows().help->Lines[6]->text(),
             QStringLiteral("zviera z osou špirály určitý uhol."));
    // The page's text keeps the blanks some lines end with.
    QCOMPARE(Windows().help->Lines[13]->text(),
             QStringLiteral("- Obvod špirály O=(3/4 až 3/4)*Lambda "));
    QCOMPARE(Windows().help->Lines[15]->text(), QStringLiteral("- Počet závitov n>3 "));
    QCOMPARE(Windows().help->Lines.last()->text(), QStringLiteral("5. Výpočet -> Zobraziť graf"));

    // Keyed by index in Lines. An entry missing here must have the plain text colour and must not
    // be bold, so a new heading has to be added to this map.
    const QMap<int, QColor> headings = {
        {0, QColor(0, 0, 255)}, {12, QColor(0, 0, 255)}, {16, QColor(255, 0, 0)}};
    const QColor plain = QApplication::palette().color(QPalette::WindowText);
    int previousBottom = 0;
    for (int i = 0; i < Windows().help->Lines.size(); ++i) {
      const QLabel* line = Windows().help->Lines[i];
      const bool heading = headings.contains(i);
      // A heading keeps its hue, as dark or light as it takes to read against the page.
      QCOMPARE(TextColour(line), heading ? platform::ReadableColour(headings[i],
                                                                    platform::BackgroundBehind(line))
                                         : plain);
      QCOMPARE(line->font().bold(), heading);
      // Top to bottom, whole, inside the group.
      QVERIFY(line->y() >= previousBottom);
      // bottom() is the last pixel row inside the label, not the one below it: a line at y 10 with
      // height 16 gives 25, and the next line may start at 25 or lower.
      previousBottom = line->geometry().bottom();
      QVERIFY2(Windows().help->frame->contentsRect().contains(line->geometry()),
               qPrintable(line->text()));
      QVERIFY(line->width() >= line->sizeHint().width());
    }
    // The three kinds of radiation: their dashes in one column, clear of the longest name, and
    // the continuation under the explanation, after the dash.
    int column = -1;
    for (int i = 3; i <= 5; ++i) {
      // Lines holds plain label pointers, and only a TColumnLine knows its column. The cast gives
      // null for any other label, which is caught before the pointer is used.
      const auto* line = dynamic_cast<const TColumnLine*>(Windows().help->Lines[i]);
      QVERIFY2(line, qPrintable(Windows().help->Lines[i]->text()));
      QCOMPARE(line->x(), Windows().help->Lines[3]->x());
      // The first of the three lines sets the column, with -1 meaning that none is known yet, and
      // the other two must agree with it. No pixel value is fixed, so the check holds for any
      // font.
      if (column < 0) column = line->Column();
      QCOMPARE(line->Column(), column);
      QVERIFY(line->LeadWidth() < column);
    }
    // The start of the explanation is the line's left edge, plus the column of the dash, plus the
    // width of "- " in that line's font. With 10, 100 and 8 the continuation would have to start
    // at 118.
    QCOMPARE(Windows().help->Lines[6]->x(),
             Windows().help->Lines[5]->x() + column +
                 Windows().help->Lines[5]->fontMetrics().horizontalAdvance("- "));
    QVERIFY(!Windows().help->closeButton->geometry().intersects(Windows().help->frame->geometry()));
  }

  void helpClosesWithItsButton() {
    FormsFixture forms;
    QCOMPARE(Windows().help->closeButton->text(), QStringLiteral("&Zavrieť"));
    Windows().help->show();
    QTest::mouseClick(Windows().help->closeButton, Qt::LeftButton);
    QVERIFY(!Windows().help->isVisible());
  }

  void aboutBoxLayout() {
    FakeServices fake;
    FormsFixture forms;
    QCOMPARE(Windows().about->size(), QSize(371, 215));
    QVERIFY(Windows().about->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(Windows().about->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(Windows().about->icon->pos(), QPoint(20, 16));
    QCOMPARE(Windows().about->rule->geometry(), QRect(16, 72, 337, 1));
    QCOMPARE(Windows().about->titleLabel->text(), QStringLiteral(" Velmorat "));
    QCOMPARE(TextColour(Windows().about->titleLabel), platform::ReadableColour(QColor(255, 0, 0),
                                                                               Qt::white));
    QCOMPARE(Windows().about->copyrightLabel->text(),
             QStringLiteral("Copyright 2026 Velmorat developers"));
    QVERIFY(Windows().about->licenceLabel->text().contains(QStringLiteral("GPL-3.0-or-later")));
    for (const QLabel* l : {Windows().about->copyrightLabel, Windows().about->licenceLabel})
      QVERIFY(Windows().about->rect().contains(l->geometry()));
    QCOMPARE(Windows().about->versionLabel->text(), QStringLiteral(" Verzia: 1.0   32bit"));
    QCOMPARE(Windows().about->descriptionLabel->text(),
             QStringLiteral("Program pre výpočet a simuláciu špirálovej antény."));
    QCOMPARE(Windows().about->mailCaption->text(), QStringLiteral("e-mail: "));
    QCOMPARE(Windows().about->mailLink->text(), AboutBox::MailAddress);
    QCOMPARE(Windows().about->webLink->text(), AboutBox::WebAddress);
    // Widgets that must lie inside the box and clear of each other. The list is kept by hand, so a
    // new widget is checked only once it is added here.
    const QList<const QWidget*> face = {
        Windows().about->icon,          Windows().about->titleLabel,
        Windows().about->versionLabel,  Windows().about->descriptionLabel,
        Windows().about->rule,          Windows().about->purposeLabel,
        Windows().about->purposeLabel2, Windows().about->mailCaption,
        Windows().about->mailLink,      Windows().about->webLink};
    for (int i = 0; i < face.size(); ++i) {
      QVERIFY2(Windows().about->rect().contains(face[i]->geometry()),
               qPrintable(face[i]->objectName()));
      for (int j = i + 1; j < face.size(); ++j)
        QVERIFY2(!face[i]->geometry().intersects(face[j]->geometry()),
                 qPrintable(face[i]->objectName() + " overlaps " + face[j]->objectName()));
    }

    const QString hint = QStringLiteral("Kliknutím zavriete toto okno.");
    // The hint belongs on parts where a click closes the box. The links do something else and must
    // have none, and the rule has none either, although a click on it closes the box too. The
    // casts give the braced list a single element type.
    for (const QWidget* w : {static_cast<QWidget*>(Windows().about->background),
                             static_cast<QWidget*>(Windows().about->icon),
                             static_cast<QWidget*>(Windows().about->titleLabel),
                             static_cast<QWidget*>(Windows().about->versionLabel),
                             static_cast<QWidget*>(Windows().about->descriptionLabel),
                             static_cast<QWidget*>(Windows().about->purposeLabel),
                             static_cast<QWidget*>(Windows().about->purposeLabel2),
                             static_cast<QWidget*>(Windows().about->mailCaption)})
      QCOMPARE(w->toolTip(), hint);
    for (const QWidget* w : {static_cast<QWidget*>(Windows().about->rule),
                             static_cast<QWidget*>(Windows().about->mailLink),
                             static_cast<QWidget*>(Windows().about->webLink)})
      QVERIFY(w->toolTip().isEmpty());

    // White is see-through: the rounded corners go, the face stays.
    Windows().about->show();
    // The mask is read after show(). In a box of 371 by 215 the point (185, 100) lies near the
    // middle and must stay, while (0, 0) and (370, 214) are the first and last pixels and must be
    // cut away.
    QVERIFY(Windows().about->mask().contains(QPoint(185, 100)));
    QVERIFY(Windows().about->mask().contains(Windows().about->titleLabel->geometry().center()));
    QVERIFY(!Windows().about->mask().contains(QPoint(0, 0)));
    QVERIFY(!Windows().about->mask().contains(QPoint(370, 214)));
  }

  void linksLightUpUnderTheMouse() {
    FakeServices fake;
    FormsFixture forms;
    Windows().about->show();
    for (QLabel* link : {Windows().about->mailLink, Windows().about->webLink}) {
      QCOMPARE(TextColour(link), QColor(0, 0, 255));
      QVERIFY(!link->font().underline());
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
      // sendEvent() delivers the event before it returns, so the colour can be checked on the next
      // line and the real mouse pointer plays no part.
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
    // The address is built by a static function, so this test needs neither windows nor fakes.
    const QUrl url = AboutBox::MailUrl();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), AboutBox::MailAddress);
    const QUrlQuery query(url);
    // FullyDecoded turns the percent codes back into characters, so the values compare as plain
    // text. The encoded form is checked further down, where a blank becomes %20 and "š", two bytes
    // in UTF-8, becomes %C5%A1.
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Velmorat v1.0"));
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), QStringLiteral("Vaša správa..."));
    // Encoded for the shell: no raw blanks or non-ASCII letters.
    const QByteArray encoded = url.toEncoded();
    QVERIFY(!encoded.contains(' '));
    QVERIFY(
        encoded.startsWith("mailto:velmorat@example.org?subject=Velmorat%20v1.0&body=Va%C5%A1a"));
  }

  // An empty failure text means that the link is expected to open without a message.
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
    // Set before the click, because the answer is needed while the click is handled. The fake
    // records the address whether or not opening succeeds, so the checks on urls hold for all four
    // rows.
    fake.openUrlResult = opens;
    Windows().about->show();
    QTest::mouseClick(mail ? Windows().about->mailLink : Windows().about->webLink, Qt::LeftButton);
    QCOMPARE(fake.urls.size(), 1);
    QCOMPARE(fake.urls[0], mail ? AboutBox::MailUrl() : QUrl(AboutBox::WebAddress));
    if (failure.isEmpty()) {
      QVERIFY(fake.messages.isEmpty());
    } else {
      QCOMPARE(fake.messages.size(), 1);
      QCOMPARE(fake.messages[0].text, failure);
      QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Box);
    }
    QVERIFY(Windows().about->isVisible());  // a link leaves the box open
  }

  void clickOrEnterClosesTheAboutBox() {
    FakeServices fake;
    FormsFixture forms;
    for (QWidget* w : {static_cast<QWidget*>(Windows().about->background),
                       static_cast<QWidget*>(Windows().about->icon),
                       static_cast<QWidget*>(Windows().about->titleLabel),
                       static_cast<QWidget*>(Windows().about->versionLabel),
                       static_cast<QWidget*>(Windows().about->descriptionLabel),
                       static_cast<QWidget*>(Windows().about->rule),
                       static_cast<QWidget*>(Windows().about->purposeLabel),
                       static_cast<QWidget*>(Windows().about->purposeLabel2),
                       static_cast<QWidget*>(Windows().about->mailCaption)}) {
      // Each click closes the box, so it is shown again for every widget. Without that, later
      // passes would find it hidden already and prove nothing.
      Windows().about->show();
      // Qt Test takes the null point as "no position given" and clicks the middle of the widget.
      // That also works for the rule, which is only one pixel high.
      QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
      QVERIFY2(!Windows().about->isVisible(), qPrintable(w->objectName()));
    }
    Windows().about->show();
    QTest::keyClick(Windows().about, Qt::Key_Return);
    QVERIFY(!Windows().about->isVisible());
    // None of these clicks, nor the Return key, may open an address on the way to closing the box.
    QVERIFY(fake.urls.isEmpty());
  }
};

QTEST_MAIN(ShellWindows)
#include "test_shell_windows.moc"

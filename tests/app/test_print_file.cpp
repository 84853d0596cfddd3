// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a chart into a PDF file: the file is replaced only when it was written whole; a
// disk that fills up while the PDF is written says so (not the printer) and leaves the old file
// and nothing else; links are followed, devices written into.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "platform/desktop/PrintFile.h"
#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTest.h"

namespace {

// A file that can't be opened gives a marker text instead of an empty array, so a comparison can
// tell a lost file from an empty one.
QByteArray Read(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll();
}

// Prints without a dialog: the fake's printer setup answers in its place, choosing PDF output and
// the given path. The path is captured by value because the lambda stays in the fake after this
// function returns. Callers check the result straight after the trigger, so the setup must be in
// place first.
void PrintTo(FakeServices& fake, const QString& action, const QString& path) {
  fake.printerSetup = [path](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(path);
    return true;
  };
  Windows().main->findChild<QAction*>(action)->trigger();
}

// Shared by the _data slots below: a test with this data runs once for each row and fetches the
// row's action name for PrintTo.
void AddCharts() {
  QTest::addColumn<QString>("action");
  QTest::newRow("rectangular") << "Pravouhlgraf1";
  QTest::newRow("polar") << "Polrnygraf1";
}

}  // namespace

class PrintFile : public QObject {
  Q_OBJECT
 private slots:
  void wholeTellsLostBytes() {
    const QByteArray pdf =
        "%PDF-1.4\n1 0 obj\n<< >>\nendobj\nxref\n0 1\n0000000000 65535 f \ntrailer\n<< >>\n"
        "startxref\n30\n%%EOF\n";
    QVERIFY(platform::PdfWrittenWhole(pdf));
    QVERIFY(!platform::PdfWrittenWhole(pdf.left(pdf.size() - 3)));       // tail lost
    // Taking 4 bytes out moves xref to offset 26 while startxref still says 30; the end of the
    // file is intact, so only the offset gives the loss away.
    QVERIFY(!platform::PdfWrittenWhole(QByteArray(pdf).remove(10, 4)));  // bytes lost inside
    QVERIFY(!platform::PdfWrittenWhole(QByteArray(pdf).replace("startxref\n30", "startxref\n99")));
    QVERIFY(!platform::PdfWrittenWhole(QByteArray(pdf).replace("startxref\n30", "startxref\n-1")));
    QVERIFY(!platform::PdfWrittenWhole(QByteArray()));
  }

  void replacesTheOldFileWhenWhole_data() { AddCharts(); }
  void replacesTheOldFileWhenWhole() {
    QFETCH(QString, action);
    FakeServices fake;
    FormsFixture forms;
    Windows().main->computeButton->click();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("chart.pdf"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    PrintTo(fake, action, target);
    QVERIFY(fake.messages.isEmpty());
    const QByteArray pdf = Read(target);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(platform::PdfWrittenWhole(pdf));
    // Hidden files are listed too, so a leftover working file beside the target would fail this.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("chart.pdf")});
  }

  // A link is followed and kept; a device takes the finished PDF and stays a device.
  void linksAndDevices() {
    FakeServices fake;
    FormsFixture forms;
    Windows().main->computeButton->click();
    QTemporaryDir dir;
    QFile old(dir.filePath(QStringLiteral("target.pdf")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    // The link holds a bare relative name, which counts from the link's own folder and not from
    // the working directory.
    QVERIFY(QFile::link(QStringLiteral("target.pdf"), dir.filePath(QStringLiteral("link.pdf"))));
    PrintTo(fake, QStringLiteral("Polrnygraf1"), dir.filePath(QStringLiteral("link.pdf")));
    QVERIFY(fake.messages.isEmpty());
    // Renaming a finished file over the link would leave a plain file here and the target with its
    // old contents.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link.pdf"))).isSymLink());
    QVERIFY(platform::PdfWrittenWhole(Read(dir.filePath(QStringLiteral("target.pdf")))));

    const QByteArray null = QFile::encodeName(dir.filePath(QStringLiteral("null")));
    // Character device 1, 3 is Linux's null device. Without the right to create it the test is
    // skipped from here on, with the link part already checked.
    if (::mknod(null.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) QSKIP("mknod needs root");
    PrintTo(fake, QStringLiteral("Polrnygraf1"), QFile::decodeName(null));
    QVERIFY(fake.messages.isEmpty());
    struct stat st;
    // lstat looks at the entry itself, so a regular file or a link put in the device's place would
    // show.
    QCOMPARE(::lstat(null.constData(), &st), 0);
    QVERIFY(S_ISCHR(st.st_mode));
    // The three are target.pdf, link.pdf and null; QDir lists a device only with the System
    // filter.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
  }

  void fullDiskKeepsTheOldFile_data() { AddCharts(); }
  void fullDiskKeepsTheOldFile() {
    QFETCH(QString, action);
    FakeServices fake;
    FormsFixture forms;
    Windows().main->computeButton->click();
    QTemporaryDir dir;
    // How large the PDF is with room enough.
    PrintTo(fake, action, dir.filePath(QStringLiteral("whole.pdf")));
    // The limits below derive from this size. The lower bound keeps them well apart, and also
    // catches a missing file, whose marker text is only 9 bytes long.
    const qint64 whole = Read(dir.filePath(QStringLiteral("whole.pdf"))).size();
    QVERIFY(whole > 1000);
    // Must go before the loop, whose folder listing allows chart.pdf alone.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("whole.pdf"))));

    const QString target = dir.filePath(QStringLiteral("chart.pdf"));
    QByteArray old = "%PDF-1.4 an older chart";
    old += QByteArray(4000, 'x');
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(old);
    f.close();

    // No room at all, room for half, and all but the last 10 bytes: for a PDF of 20000 bytes,
    // limits of 0, 10000 and 19990. The last one loses only the file's end.
    for (const qint64 room : {qint64(0), whole / 2, whole - 10}) {
      fake.messages.clear();
      {
        // The limit lives only in this inner block, around the printing, and not during the checks
        // after it.
        FileSizeLimit limit(static_cast<rlim_t>(room));
        QVERIFY(limit.InForce());
        PrintTo(fake, action, target);
      }
      QCOMPARE(fake.messages.size(), 1);
      // The disk's fault, not the printer's, and the old file is still there.
      QCOMPARE(fake.messages[0].text,
               QStringLiteral("Súbor PDF sa nepodarilo zapísať.\nDôvod: súbor PDF sa nezapísal "
                              "celý (plný disk?).\nPôvodný súbor ostal nezmenený."));
      QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Warning);
      QCOMPARE(Read(target), old);
      QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
               QStringList{QStringLiteral("chart.pdf")});
    }
  }
};

QTEST_MAIN(PrintFile)
#include "test_print_file.moc"

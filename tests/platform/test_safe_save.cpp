// SPDX-License-Identifier: GPL-3.0-or-later
// Saving into what is not a plain file, and reading with a bound: links, devices made with
// mknod (when the tests run as root), named pipes, pipes as a process substitution gives them,
// folders, a full disk; the old file checked byte for byte.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/desktop/FileRead.h"
#include "platform/desktop/SafeSave.h"
#include "support/FileSizeLimit.h"
#include "support/TextFiles.h"

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool SaveBytes(const QString& path, const QByteArray& bytes) {
  return platform::SaveWhole(path,
                             [&](const platform::TChunkWriter& write) { return write(bytes); });
}

mode_t KindOf(const QString& path) {
  struct stat st;
  if (::lstat(Native(path).constData(), &st) != 0) return 0;
  return st.st_mode & S_IFMT;
}

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A character device of the system's (1,3 is /dev/null, 1,7 /dev/full) in the scratch folder;
// false when this process may not make one.
bool MakeDevice(const QString& path, unsigned minor) {
  return ::mknod(Native(path).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

}  // namespace

class SafeSave : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ::signal(SIGPIPE, SIG_IGN); }

  void regularFileKeepsItsMode() {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    Write(path, "old");
    ::chmod(Native(path).constData(), 0640);
    QVERIFY(SaveBytes(path, "new"));
    QCOMPARE(Read(path), QByteArray("new"));
    struct stat st;
    QCOMPARE(::stat(Native(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
  }

  // A link stays a link: the file it names takes the new contents, through a chain of links,
  // relative or absolute, and a link to a file not yet there makes that file.
  void linksAreFollowed_data() {
    QTest::addColumn<QString>("link");    // as the link holds it, relative to the scratch folder
    QTest::addColumn<bool>("targetOld");  // the target exists before the save
    QTest::newRow("relative") << "sub/t.txt" << true;
    QTest::newRow("absolute") << "ABS/sub/t.txt" << true;
    QTest::newRow("to a file not yet there") << "sub/t.txt" << false;
    QTest::newRow("chain") << "chain" << true;
  }
  void linksAreFollowed() {
    QFETCH(QString, link);
    QFETCH(bool, targetOld);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("sub"));
    const QString target = dir.filePath("sub/t.txt");
    if (targetOld) Write(target, "old");
    QString points = link;
    points.replace("ABS", dir.path());
    if (link == "chain") {
      QVERIFY(QFile::link("sub/t.txt", dir.filePath("middle")));
      points = "middle";
      QCOMPARE(::symlink("middle", Native(dir.filePath("l")).constData()), 0);
    } else {
      QCOMPARE(::symlink(Native(points).constData(), Native(dir.filePath("l")).constData()), 0);
    }
    QVERIFY(SaveBytes(dir.filePath("l"), "new"));
    QCOMPARE(KindOf(dir.filePath("l")), mode_t(S_IFLNK));
    QCOMPARE(KindOf(target), mode_t(S_IFREG));
    QCOMPARE(Read(target), QByteArray("new"));
    QCOMPARE(QDir(dir.filePath("sub")).entryList(QDir::Files | QDir::Hidden), QStringList{"t.txt"});
  }

  // Devices are written into and stay devices; a full one says why, and no file appears.
  void devicesAreWrittenInto() {
    QTemporaryDir dir;
    const QString null = dir.filePath("null"), full = dir.filePath("full");
    if (!MakeDevice(null, 3) || !MakeDevice(full, 7)) QSKIP("mknod needs root");
    QVERIFY(SaveBytes(null, QByteArray(100000, 'x')));
    QVERIFY(!SaveBytes(full, "x"));
    QCOMPARE(platform::LastSaveFailure().reason, SystemText(ENOSPC));
    QVERIFY(!platform::LastSaveFailure().oldFileKept);
    QCOMPARE(KindOf(null), mode_t(S_IFCHR));
    QCOMPARE(KindOf(full), mode_t(S_IFCHR));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    // The printed figures and a file for standard output take no temporary file either.
    QVERIFY(platform::IsCharacterDevice(null));
    QVERIFY(!platform::IsCharacterDevice(dir.path()));
  }

  // A named pipe with a reader gets the bytes; one nobody reads is refused at once.
  void namedPipes() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("p");
    QCOMPARE(::mkfifo(Native(fifo).constData(), 0600), 0);
    QVERIFY(!SaveBytes(fifo, "nobody reads"));
    QVERIFY(platform::LastSaveFailure().reason.contains("nikto nečíta"));
    const int reader = ::open(Native(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const QByteArray bytes(30000, 'p');  // within the pipe's buffer: no second thread needed
    QVERIFY(SaveBytes(fifo, bytes));
    QByteArray got(bytes.size() + 10, '\0');
    qsizetype n = 0;
    for (ssize_t r; (r = ::read(reader, got.data() + n, got.size() - n)) > 0;) n += r;
    ::close(reader);
    QCOMPARE(got.left(n), bytes);
    QCOMPARE(KindOf(fifo), mode_t(S_IFIFO));
  }

  // A folder (or a link to one) is no file: refused, and it stays.
  void foldersAreRefused() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("f"));
    QCOMPARE(::symlink("f", Native(dir.filePath("l")).constData()), 0);
    for (const char* name : {"f", "l"}) {
      QVERIFY(!SaveBytes(dir.filePath(name), "x"));
      QVERIFY(platform::LastSaveFailure().reason.contains("nie je obyčajný súbor"));
      QVERIFY(platform::LastSaveFailure().oldFileKept);
    }
    QCOMPARE(KindOf(dir.filePath("f")), mode_t(S_IFDIR));
    QVERIFY(QDir(dir.filePath("f"))
                .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    // A rename never replaces one either.
    Write(dir.filePath("new"), "x");
    QVERIFY(!platform::ReplaceFile(dir.filePath("new"), dir.filePath("l")));
    QCOMPARE(Read(dir.filePath("new")), QByteArray("x"));
  }

  // The disk fills: the system's reason, the old file whole, no temporary file.
  void fullDiskSaysWhy() {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    const QByteArray old(5000, 'o');
    Write(path, old);
    {
      FileSizeLimit limit(1000);
      QVERIFY(limit.InForce());
      QVERIFY(!SaveBytes(path, QByteArray(3000, 'n')));
    }
    QCOMPARE(platform::LastSaveFailure().reason, SystemText(EFBIG));
    QVERIFY(platform::LastSaveFailure().oldFileKept);
    QCOMPARE(platform::SaveFailureText("X sa nepodarilo uložiť."),
             "X sa nepodarilo uložiť.\nDôvod: " + SystemText(EFBIG) +
                 ".\nPôvodný súbor ostal nezmenený.");
    QCOMPARE(Read(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
    // A new file that cannot be made: nothing was there to keep.
    QVERIFY(!SaveBytes(dir.filePath("missing/b.txt"), "x"));
    QCOMPARE(platform::SaveFailureText("X."), "X.\nDôvod: " + SystemText(ENOENT) + ".");
  }

  void sameFile() {
    QTemporaryDir dir;
    Write(dir.filePath("a"), "a");
    Write(dir.filePath("b"), "b");
    QVERIFY(QFile::link(dir.filePath("a"), dir.filePath("la")));
    QCOMPARE(::link(Native(dir.filePath("a")).constData(), Native(dir.filePath("ha")).constData()),
             0);
    QCOMPARE(::symlink("new", Native(dir.filePath("lnew")).constData()), 0);
    const struct {
      const char *a, *b;
      bool same;
    } cases[] = {{"a", "a", true},      {"a", "b", false},       {"a", "la", true},
                 {"a", "ha", true},     {"la", "ha", true},      {"new", "new", true},
                 {"new", "lnew", true}, {"new", "other", false}, {"a", "new", false}};
    for (const auto& c : cases)
      QVERIFY2(platform::SameFile(dir.filePath(c.a), dir.filePath(c.b)) == c.same, c.b);
    QVERIFY(platform::SameFile("-", "-"));
  }

  // ---- Reading with a bound ----

  void boundedRegularFiles() {
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    for (const qint64 size : {qint64(0), qint64(99), qint64(100), qint64(101), qint64(70000)}) {
      Write(path, QByteArray(size, 'f'));
      const platform::TBoundedRead r = platform::ReadBounded(path, 100);
      QCOMPARE(r.tooLarge, size > 100);
      QCOMPARE(r.bytes.has_value(), size <= 100);
      if (r.bytes) QCOMPARE(r.bytes->size(), size);
    }
    const platform::TBoundedRead missing = platform::ReadBounded(dir.filePath("none"), 100);
    QVERIFY(!missing.bytes && !missing.tooLarge);
    QCOMPARE(missing.reason, SystemText(ENOENT));
    const platform::TBoundedRead folder = platform::ReadBounded(dir.path(), 100);
    QVERIFY(!folder.bytes && !folder.tooLarge);
    QCOMPARE(folder.reason, SystemText(EISDIR));
  }

  // Files without an end stop at the bound.
  void boundedEndlessFiles() {
    for (const char* endless : {"/dev/zero", "/dev/urandom"}) {
      const platform::TBoundedRead r = platform::ReadBounded(endless, 1 << 20);
      QVERIFY(r.tooLarge);
      QVERIFY(!r.bytes);
    }
  }

  // A pipe as "<(...)" hands it over (/dev/fd/N) that never stops writing, and one that does.
  void boundedPipes() {
    for (const qint64 size : {qint64(5000), qint64(50) << 20}) {
      int fds[2];
      QCOMPARE(::pipe(fds), 0);
      std::thread writer([fd = fds[1], size] {
        const QByteArray block(65536, 'w');
        for (qint64 done = 0; done < size;) {
          const ssize_t n =
              ::write(fd, block.constData(), std::min<qint64>(block.size(), size - done));
          if (n <= 0) break;  // the reader stopped reading
          done += n;
        }
        ::close(fd);
      });
      const platform::TBoundedRead r =
          platform::ReadBounded(QStringLiteral("/dev/fd/%1").arg(fds[0]), 1 << 20);
      ::close(fds[0]);
      writer.join();
      QCOMPARE(r.tooLarge, size > (1 << 20));
      if (size <= (1 << 20)) QCOMPARE(r.bytes->size(), size);
    }
    // A named pipe nobody writes into reads empty at once instead of waiting.
    QTemporaryDir dir;
    QCOMPARE(::mkfifo(Native(dir.filePath("p")).constData(), 0600), 0);
    const platform::TBoundedRead r = platform::ReadBounded(dir.filePath("p"), 100);
    QVERIFY(r.bytes && r.bytes->isEmpty());
  }
};

QTEST_GUILESS_MAIN(SafeSave)
#include "test_safe_save.moc"

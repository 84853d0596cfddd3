#include "app/TextExport.h"

#include <QByteArray>
#include <QSaveFile>
#include <QStringEncoder>

namespace app {
namespace {
constexpr qsizetype FlushBytes = 1 << 16;

bool WriteAll(QSaveFile& f, QByteArray& buf) {
  const bool ok = f.write(buf) == buf.size();
  buf.clear();
  return ok;
}
}  // namespace

bool SaveLinesCp1250(const QString& path, std::int64_t count,
                     const std::function<QString(std::int64_t)>& line) {
  QStringEncoder encoder("windows-1250");
  if (!encoder.isValid()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray buf;
  buf.reserve(FlushBytes + 256);
  const QByteArray eol("\r\n");
  for (std::int64_t i = 0; i < count; ++i) {
    buf += encoder.encode(line(i));
    buf += eol;
    if (buf.size() >= FlushBytes && !WriteAll(file, buf)) {
      file.cancelWriting();
      return false;
    }
  }
  buf += eol;
  if (!WriteAll(file, buf)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace app

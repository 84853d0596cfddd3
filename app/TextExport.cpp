#include "app/TextExport.h"

#include <QByteArray>
#include <QStringEncoder>

#include "platform/SafeSave.h"

namespace app {
namespace {
constexpr qsizetype FlushBytes = 1 << 16;
}  // namespace

bool SaveLinesCp1250(const QString& path, std::int64_t count,
                     const std::function<QString(std::int64_t)>& line) {
  QStringEncoder encoder("windows-1250");
  if (!encoder.isValid()) return false;
  return platform::SaveWhole(path, [&](const platform::TChunkWriter& write) {
    QByteArray buf;
    buf.reserve(FlushBytes + 256);
    const QByteArray eol("\r\n");
    for (std::int64_t i = 0; i < count; ++i) {
      buf += encoder.encode(line(i));
      buf += eol;
      if (buf.size() >= FlushBytes) {
        if (!write(buf)) return false;
        buf.clear();
      }
    }
    buf += eol;
    return write(buf);
  });
}

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextExport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringEncoder>
#include <algorithm>
#include <string>

#include "model/Pattern.h"
#include "platform/desktop/SafeSave.h"
#include "platform/session/DesignDocument.h"
#include "platform/session/SampleStore.h"

namespace app {
namespace {
// 64 KiB. The size is tested after whole lines have been added, so a chunk may run slightly over;
// the extra 256 bytes reserved below leave room for that.
constexpr qsizetype FlushBytes = 1 << 16;
}  // namespace

bool SaveLinesCp1250(const QString& path, std::int64_t count,
                     const std::function<QString(std::int64_t)>& line) {
  // Looked up by name, which fails where Qt has no such codec; the reason is recorded before
  // anything is written.
  QStringEncoder encoder("windows-1250");
  if (!encoder.isValid()) {
    platform::SetLastSaveFailure(QCoreApplication::translate("app", "chýba kódovanie windows-1250"),
                                 false);
    return false;
  }
  // Returning false from the callback reports a failed write to SaveWhole.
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
    // The closing blank line; with `count` 0 it is the whole file.
    buf += eol;
    return write(buf);
  });
}

bool SaveSampleListCp1250(const QString& path, const platform::SampleStore& list,
                          const std::function<void(std::int64_t, std::int64_t)>& progress) {
  const platform::SampleStore* store = &list;
  const std::string& sep = store->Separator();
  const std::int64_t header = store->Listed() ? 1 : 0;
  // A separator outside ASCII would need the encoder after all.
  if (std::any_of(sep.begin(), sep.end(),
                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return SaveLinesCp1250(path, header + store->Count(), [&](std::int64_t i) {
      return i < header ? SampleListHeader : store->SampleText(i - header);
    });
  QStringEncoder encoder("windows-1250");
  if (!encoder.isValid()) {
    platform::SetLastSaveFailure(QCoreApplication::translate("app", "chýba kódovanie windows-1250"),
                                 false);
    return false;
  }
  const std::int64_t total = store->Count();
  return platform::SaveWhole(path, [&](const platform::TChunkWriter& write) {
    std::string buf;
    buf.reserve(FlushBytes + 256);
    auto flush = [&] {
      // fromRawData does not copy, so `buf` must stay untouched until `write` returns.
      const bool ok =
          write(QByteArray::fromRawData(buf.data(), static_cast<qsizetype>(buf.size())));
      buf.clear();
      return ok;
    };
    if (header) {
      const QByteArray headerBytes = encoder.encode(SampleListHeader);
      buf.append(headerBytes.constData(), static_cast<std::size_t>(headerBytes.size()));
      buf += "\r\n";
    }
    // Samples are read in blocks into stack arrays; 2500 samples make blocks of 1024, 1024 and
    // 452.
    constexpr std::int64_t Batch = 1024;
    long double angles[Batch], values[Batch];
    for (std::int64_t from = 0; from < total; from += Batch) {
      const std::int64_t n = std::min(Batch, total - from);
      store->Read(from, n, angles, values);
      for (std::int64_t j = 0; j < n; ++j) {
        model::AppendSampleText(buf, {angles[j], values[j]}, sep);
        buf += "\r\n";
      }
      // Tested once per block, not per line, so progress arrives only after a block that filled
      // the buffer.
      if (static_cast<qsizetype>(buf.size()) >= FlushBytes) {
        if (!flush()) return false;
        if (progress) progress(from + n, total);
      }
    }
    buf += "\r\n";
    if (!flush()) return false;
    // Reached on success even when the list is empty or too small to have flushed earlier.
    if (progress) progress(total, total);
    return true;
  });
}

bool SaveReportCp1250(const QString& path, const platform::DesignDocument& doc) {
  // Without a completed run the list is empty and the file holds just the closing CR LF.
  const auto& run = doc.Run().Record();
  const QStringList lines = run ? run->Report : QStringList();
  return SaveLinesCp1250(path, lines.size(), [&](std::int64_t i) { return lines[i]; });
}

}  // namespace app

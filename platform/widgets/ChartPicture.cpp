// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ChartPicture.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QSvgGenerator>
#include <QWidget>
#include <algorithm>

#include "platform/desktop/SafeSave.h"
#include "platform/desktop/Services.h"
#include "platform/widgets/Canvas.h"

namespace platform {

namespace {

const char* const MenuName = "PictureMenu";

bool IsSvgName(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

// The name to write: one that says PNG when it does not say SVG.
QString PictureFileName(const QString& chosen) {
  const QString suffix = QFileInfo(chosen).suffix();
  if (IsSvgName(chosen) || suffix.compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
    return chosen;
  return chosen + QStringLiteral(".png");
}

// A label's text where the label shows it, as the label itself paints it. `screenPixels` gives
// its face the size in pixels it has on screen, for a painter whose pixels are the window's
// scaled onto a device of another resolution (a printer).
void PaintLabel(QPainter& painter, const QLabel& label, QPoint at, bool screenPixels) {
  painter.save();
  painter.translate(at);
  QFont font = label.font();
  if (screenPixels && font.pixelSize() <= 0)
    font.setPixelSize(std::max(1, qRound(font.pointSizeF() * label.logicalDpiY() / 72.0)));
  painter.setFont(font);
  label.style()->drawItemText(&painter, label.contentsRect(),
                              QStyle::visualAlignment(label.layoutDirection(), label.alignment()),
                              label.palette(), label.isEnabled(), label.text(),
                              label.foregroundRole());
  painter.restore();
}

// `forPaper`: the painter's unit is one of the window's pixels scaled onto a device of another
// resolution, where labels keep their size in pixels and thin lines their width.
void PaintPicture(QPainter& painter, const TPictureSource& source, const QRect& area,
                  bool forPaper) {
  QWidget* window = source.window;
  painter.translate(-area.topLeft());
  painter.fillRect(area, window->palette().brush(window->backgroundRole()));
  if (source.canvas && source.canvas->isVisibleTo(window)) {
    painter.save();
    painter.translate(source.canvas->mapTo(window, QPoint(0, 0)));
    source.canvas->PaintVectors(painter, forPaper);
    painter.restore();
  }
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
    const QPoint at = label->mapTo(window, QPoint(0, 0));
    if (QRect(at, label->size()).intersects(area)) PaintLabel(painter, *label, at, forPaper);
  }
}

QByteArray PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

}  // namespace

QRect PictureArea(const TPictureSource& source) {
  const QRect all = source.window->rect();
  return source.area.isEmpty() ? all : source.area & all;
}

QImage PictureImage(const TPictureSource& source) {
  return source.window->grab(PictureArea(source)).toImage();
}

QByteArray PictureSvg(const TPictureSource& source) {
  const QRect area = PictureArea(source);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(area.size());
  svg.setViewBox(QRect(QPoint(0, 0), area.size()));
  // The labels' fonts keep the size in pixels they have on screen.
  svg.setResolution(source.window->logicalDpiY());
  svg.setTitle(source.window->windowTitle());
  svg.setDescription(QStringLiteral("Velmorat"));
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  PaintPicture(painter, source, area, false);
  return painter.end() ? bytes : QByteArray();
}

void PaintPictureVectors(QPainter& painter, const TPictureSource& source) {
  painter.save();
  PaintPicture(painter, source, PictureArea(source), true);
  painter.restore();
}

bool SavePicture(const TPictureSource& source, const QString& path) {
  const QByteArray bytes = IsSvgName(path) ? PictureSvg(source) : PngOf(PictureImage(source));
  if (bytes.isEmpty()) {
    SetLastSaveFailure({}, false);
    return false;
  }
  return SaveWhole(path, [&bytes](const TChunkWriter& write) { return write(bytes); });
}

void SavePictureAs(const TPictureSource& source) {
  TSaveRequest request;
  request.caption = QCoreApplication::translate("platform", "Uložiť obrázok");
  request.initialName = QStringLiteral("Graf.png");
  request.filter = QStringLiteral("PNG (*.png);;SVG (*.svg)");
  request.defaultSuffix = QStringLiteral("png");
  const std::optional<QString> name = services().SaveFileName(source.window, request);
  if (!name) return;
  if (!SavePicture(source, PictureFileName(*name)))
    MessageDlg(
        SaveFailureText(QCoreApplication::translate("platform", "Obrázok sa nepodarilo uložiť.")),
        TMsgDlgType::mtWarning);
}

void CopyPicture(const TPictureSource& source) {
  QGuiApplication::clipboard()->setImage(PictureImage(source));
}

QMenu* AttachPictureMenu(QWidget* window, std::function<TPictureSource()> source) {
  auto* menu = new QMenu(window);
  menu->setObjectName(QString::fromLatin1(MenuName));
  QAction* save = menu->addAction(QCoreApplication::translate("platform", "Uložiť obrázok…"));
  save->setObjectName(QStringLiteral("SavePicture"));
  QObject::connect(save, &QAction::triggered, menu, [source] { SavePictureAs(source()); });
  QAction* copy = menu->addAction(QCoreApplication::translate("platform", "Kopírovať obrázok"));
  copy->setObjectName(QStringLiteral("CopyPicture"));
  QObject::connect(copy, &QAction::triggered, menu, [source] { CopyPicture(source()); });
  window->setContextMenuPolicy(Qt::CustomContextMenu);
  // Shown without waiting for it: the window goes on repainting a running sweep meanwhile.
  QObject::connect(window, &QWidget::customContextMenuRequested, menu,
                   [window, menu, source](const QPoint& at) {
                     if (PictureArea(source()).contains(at)) menu->popup(window->mapToGlobal(at));
                   });
  // From the keyboard (Shift+F10 or the menu key) the menu opens over the picture's middle.
  auto* key = new QAction(window);
  key->setObjectName(QStringLiteral("PictureMenuKey"));
  key->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  key->setShortcutContext(Qt::WindowShortcut);
  window->addAction(key);
  QObject::connect(key, &QAction::triggered, menu, [window, menu, source] {
    // A field or list with the focus (the sweep's) keeps its own menu.
    QWidget* focus = window->focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractScrollArea*>(focus)) {
      const QPoint middle = focus->rect().center();
      QContextMenuEvent e(QContextMenuEvent::Keyboard, middle, focus->mapToGlobal(middle));
      QCoreApplication::sendEvent(focus, &e);
      return;
    }
    menu->popup(window->mapToGlobal(PictureArea(source()).center()));
  });
  return menu;
}

QMenu* PictureMenu(const QWidget* window) {
  return window->findChild<QMenu*>(QString::fromLatin1(MenuName), Qt::FindDirectChildrenOnly);
}

}  // namespace platform

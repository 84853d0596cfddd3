// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services the windows ask of the desktop: message dialogs, the beep, links, sleeping,
// event processing and the standard file, colour and printer dialogs. Windows call the free
// functions below; tests install their own `Services` to answer dialogs without blocking.

#include <QColor>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;
class QPrinter;

namespace platform {

enum class TMsgDlgType { mtInformation, mtWarning };

struct TSaveRequest {
  QString caption{};
  QString initialName{};  // file name the dialog starts with
  QString filter{};       // Qt filter text, entries separated by ";;"
  QString defaultSuffix{};
};

class Services {
 public:
  virtual ~Services() = default;
  // Modal message with one OK button; title "Informácia" or "Upozornenie".
  virtual void MessageDlg(const QString& text, TMsgDlgType kind) = 0;
  // Modal message with the caption "Velmorat" and the information icon.
  virtual void MessageBox(const QString& text) = 0;
  virtual void Beep() = 0;
  virtual bool OpenUrl(const QUrl& url) = 0;
  virtual void Sleep(int ms) = 0;
  virtual void ProcessMessages() = 0;
  // Lets the window repaint and the system run, but holds the user's input back (a save that
  // shows its progress must not meet a new run that clears what it writes).
  virtual void ProcessMessagesExceptInput() = 0;
  virtual std::optional<QString> SaveFileName(QWidget* parent, const TSaveRequest& request) = 0;
  // A file to open, from the filter's files (only `filter` and `caption` of the request count);
  // none when cancelled. Services that cannot ask answer none.
  virtual std::optional<QString> OpenFileName(QWidget* parent, const TSaveRequest& request) {
    (void)parent;
    (void)request;
    return std::nullopt;
  }
  virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) = 0;
  // Lets the user pick and set up a printer; false when cancelled.
  virtual bool SetupPrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The services in force: the real ones unless a test installed others.
Services& services();
// Installs `s` (not owned); nullptr restores the real services.
void SetServices(Services* s);

// Set when the main window closes: every running computation ends at its next event point so
// that the program can end promptly.
bool ApplicationClosing();
void SetApplicationClosing(bool closing);

inline void MessageDlg(const QString& text, TMsgDlgType kind) { services().MessageDlg(text, kind); }
inline void MessageBox(const QString& text) { services().MessageBox(text); }
inline void Beep() { services().Beep(); }
inline bool OpenUrl(const QUrl& url) { return services().OpenUrl(url); }
inline void Sleep(int ms) { services().Sleep(ms); }
inline void ProcessMessages() { services().ProcessMessages(); }
inline void ProcessMessagesExceptInput() { services().ProcessMessagesExceptInput(); }

// The save dialog's answer, with the request's default suffix added when the chosen name has
// none (whatever dialog answered); none when cancelled.
std::optional<QString> AskSaveName(QWidget* parent, const TSaveRequest& request);

// A window's save command: asks for the name, then `write` writes the file there; a write that
// fails is told with `failure`. The name written, or none (cancelled or failed).
std::optional<QString> SaveAsAsked(QWidget* parent, const TSaveRequest& request,
                                   const std::function<bool(const QString&)>& write,
                                   const QString& failure);

}  // namespace platform

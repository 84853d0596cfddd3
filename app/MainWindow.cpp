// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <functional>
#include <optional>

#include "app/AboutBox.h"
#include "app/AnalysisWindow.h"
#include "app/BuildSheetDocument.h"
#include "app/HelpWindow.h"
#include "app/OptimizeWindow.h"
#include "app/Splash.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/PrintFile.h"
#include "platform/desktop/SafeSave.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/desktop/WindowSize.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/FieldText.h"
#include "platform/widgets/Gauge.h"
#include "platform/widgets/SvgPicture.h"
#include "specfun/IntegralsWindow.h"
#include "sweep/SweepWindow.h"

namespace {

// A window's Show: visible, in front, modeless.
void ShowWindow(QWidget* w) {
  // A null pointer is normal here: the members of shell_ stay null until SetShellWindows is
  // called, so a command for a window not handed over simply does nothing.
  if (!w) return;
  // show() does nothing for a window that is already visible, so raise() and activateWindow() are
  // what bring one back from behind the others.
  w->show();
  w->raise();
  w->activateWindow();
}

// Shared by both chart commands. A false result and an exception end alike in one message at the
// bottom, while cancelling the printer dialog returns from inside the try block and stays silent.
void PrintChart(QWidget* owner, const std::function<bool(QPrinter&)>& print) {
  bool printed = false;
  bool toFile = false;
  try {
    QPrinter printer;
    if (!platform::services().SetupPrinter(owner, printer)) return;
    // Read before the printing starts, so that an exception thrown by PrintSafely still leads to
    // the PDF message. An exception from the setup itself leaves toFile false and gives the
    // printer message.
    toFile = platform::PrintsToFile(printer);
    printed = platform::PrintSafely(printer, print);
  } catch (...) {
    printed = false;
  }
  // A PDF that could not be written is the disk's fault, not the printer's.
  if (!printed && toFile)
    platform::MessageDlg(
        platform::SaveFailureText(QCoreApplication::translate("MainWindow", "Súbor PDF sa nepodarilo zapísať.")),
        platform::TMsgDlgType::mtWarning);
  else if (!printed)
    platform::MessageBox(
        MainWindow::tr("Graf sa nepodarilo vytlačiť. Nainštaljte prosím tlačiareň."));
}

}  // namespace

// The order matters: ConnectDocument ties the document to the fields, which are null until
// CreateControls has made them. The other windows are not needed yet, because the menu commands
// look them up in shell_ only when they are triggered.
MainWindow::MainWindow(platform::DesignDocument& doc, QWidget* parent)
    : QMainWindow(parent, platform::FixedWindowFlags), doc_(doc) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Velmorat"));
  // FormCreate: the application's hints and faces.
  platform::InstallFontSubstitutions();
  platform::InstallHints();
  CreateControls();
  CreateMenu();
  ConnectDocument();
  // Fixed border: the window is exactly the menu plus the 695 × 351 client area.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The size has to be settled before the window is centred, or the position would be worked out
  // from a provisional one.
  adjustSize();
  platform::CentreOnScreen(this);
}

MainWindow::~MainWindow() = default;

namespace {

// The owner must be a QMenuBar or a QMenu. Anything that is not a bar is cast to QMenu without a
// check. The owner keeps the new menu, so callers must not delete it.
QMenu* AddMenu(QWidget* owner, const char* name, const QString& caption) {
  QMenu* m = nullptr;
  if (auto* bar = qobject_cast<QMenuBar*>(owner))
    m = bar->addMenu(caption);
  else
    m = static_cast<QMenu*>(owner)->addMenu(caption);
  m->setObjectName(QString::fromLatin1(name));
  return m;
}

}  // namespace

// The commands, each named after its caption as the menu has always named them.
void MainWindow::CreateActions() {
  // Each action is a child of the window, which deletes it. The inner lambda takes no argument, so
  // the checked flag sent by triggered() is dropped and a command can be a plain void function.
  auto act = [this](const char* name, const QString& caption, std::function<void()> command) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return a;
  };
  // The lambdas capture the window and not the pointer in shell_, so handing over the windows
  // after construction still takes effect.
  showValuesAction =
      act("Zobrazihodnoty1", tr("&Zobraziť hodnoty"), [this] { ShowWindow(shell_.values); });
  saveReportAction = act("Uloi1", tr("Uložiť p&rojekt *.TXT*"), [this] { SaveReport(); });
  saveChartValuesAction =
      act("Uloihodnotygrafu1", tr("Uložiť &hodnoty grafu *.CSV*"), [this] { SaveChartValues(); });
  printRectChartAction = act("Pravouhlgraf1", tr("&Pravouhlý graf"), [this] { PrintRectChart(); });
  printPolarChartAction = act("Polrnygraf1", tr("P&olárny graf"), [this] { PrintPolarChart(); });
  exportNecAction =
      act("ExportovamodelNEC21", tr("&Exportovať model NEC-2 *.NEC*"), [this] { ExportNecDeck(); });
  openDesignAction = act("OpenDesign", tr("&Otvoriť návrh…"), [this] { OpenDesign(); });
  openDesignAction->setShortcut(QKeySequence::Open);
  saveDesignAction = act("SaveDesign", tr("&Uložiť návrh…"), [this] { SaveDesign(); });
  saveDesignAction->setShortcut(QKeySequence::Save);
  // Going through close() makes this command take the same path as the window's own close button,
  // so closeEvent stops a running computation first.
  quitAction = act("Koniec1", tr("&Koniec !"), [this] { close(); });
  // Ending and the help page answer their keys in every window.
  quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quitAction->setShortcutContext(Qt::ApplicationShortcut);
  settingsAction =
      act("Nstaveniaprogramu1", tr("&Nstavenia programu"), [this] { ShowWindow(shell_.settings); });
  sweepAction = act("Simulciapirlovejantny1", tr("&Simulácia špirálovej antény"),
                    [this] { ShowWindow(shell_.sweep); });
  integralsAction = act("Vpoetintegrlnychfunkci1", tr("&Výpočet integrálnych funkcií"),
                        [this] { ShowWindow(shell_.integrals); });
  analysisAction = act("Analzaantny1", tr("&Analýza antény"), [this] { ShowWindow(shell_.analysis); });
  helpAction =
      act("Opirlovchantnach1", tr("&O špirálových anténach"), [this] { ShowWindow(shell_.help); });
  helpAction->setShortcut(QKeySequence(Qt::Key_F1));
  helpAction->setShortcutContext(Qt::ApplicationShortcut);
  aboutAction = act("Oprograme1", tr("O p&rograme"), [this] { ShowWindow(shell_.about); });
  optimizeAction = act("OptimizeDesign", tr("&Optimalizácia návrhu"),
                       [this] { ShowWindow(shell_.optimize); });
  buildSheetAction = act("BuildSheet", tr("S&tavebný list…"), [this] { PrintBuildSheet(); });
}

// CreateActions must run first, since the menus below are given the action pointers as they are at
// this moment. The order of the calls is the order the user sees.
void MainWindow::CreateMenu() {
  CreateActions();
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  fileMenu = AddMenu(bar, "Sbor1", tr(" &Súbor "));
  fileMenu->addAction(openDesignAction);
  recentDesignsMenu = AddMenu(fileMenu, "RecentDesigns", tr("&Posledné návrhy"));
  // The list is filled each time the submenu is about to open, so it need not be kept up to date
  // in between.
  connect(recentDesignsMenu, &QMenu::aboutToShow, this, [this] { FillRecentDesigns(); });
  fileMenu->addAction(saveDesignAction);
  fileMenu->addSeparator();
  fileMenu->addAction(showValuesAction);
  fileMenu->addSeparator();
  fileMenu->addAction(saveReportAction);
  fileMenu->addAction(saveChartValuesAction);
  fileMenu->addAction(exportNecAction);
  fileMenu->addAction(buildSheetAction);
  printChartMenu = AddMenu(fileMenu, "Vytlaigraf1", tr("&Vytlačiť graf"));
  printChartMenu->addAction(printRectChartAction);
  printChartMenu->addAction(printPolarChartAction);
  fileMenu->addSeparator();
  fileMenu->addAction(quitAction);
  settingsMenu = AddMenu(bar, "Nastavenia1", tr(" &Nastavenia "));
  settingsMenu->addAction(settingsAction);
  toolsMenu = AddMenu(bar, "Nstroje1", tr("Nás&troje"));
  toolsMenu->addAction(sweepAction);
  toolsMenu->addAction(integralsAction);
  toolsMenu->addAction(analysisAction);
  toolsMenu->addAction(optimizeAction);
  helpMenu = AddMenu(bar, "Pomoc1", tr(" &Pomoc "));
  helpMenu->addAction(helpAction);
  helpMenu->addAction(aboutAction);
}

// The two settings are independent: both charts, one or neither may appear. When both are chosen
// the polar chart is raised last and ends up in front.
void MainWindow::ShowCharts() {
  const TChartSettings& settings = doc_.Chart();
  if (settings.ShowRectangular) ShowWindow(shell_.rectChart);
  if (settings.ShowPolar) ShowWindow(shell_.polarChart);
}

// Runs at every change of the frequency text, also halfway through typing. Text that does not read
// as a number, such as an empty field, clears the wavelength instead of reporting an error.
void MainWindow::FrequencyChanged() {
  const std::optional<long double> f = platform::ReadFloat(frequencyEdit->text());
  if (!f) {
    wavelengthEdit->clear();
    return;
  }
  // A frequency too small for its wavelength to be held is as wrong as a negative one.
  const long double lambda = 300.0L / *f;
  // With f in MHz the wavelength in metres is 300 / f, so 2400 gives 0.125. Both tests are needed:
  // -5 gives a finite -60 and is caught by the sign, while a tiny positive f overflows to infinity
  // and is caught by isfinite.
  if (*f > 0 && std::isfinite(lambda))
    platform::ShowFieldText(wavelengthEdit, platform::FloatText(lambda));
  else
    platform::ShowFieldText(wavelengthEdit, tr("Error -> f"));
}

void MainWindow::PrintRectChart() {
  // The pointer is copied into the callback, which returns false when there is no chart window.
  RectChartWindow* chart = shell_.rectChart;
  PrintChart(this, [chart](QPrinter& p) { return chart && chart->PrintWindow(p); });
}

void MainWindow::PrintPolarChart() {
  PolarChartWindow* chart = shell_.polarChart;
  PrintChart(this, [chart](QPrinter& p) { return chart && chart->PrintWindow(p); });
}

void MainWindow::PrintBuildSheet() {
  // The sheet is made before the printer is asked for, so a design without one gives its message
  // at once and no printer dialog opens.
  const app::TDocumentBuildSheet sheet = app::DocumentBuildSheet(doc_);
  if (!sheet.sheet) {
    platform::MessageBox(sheet.message);
    return;
  }
  bool printed = false;
  try {
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::services().SetupPrinter(this, printer)) return;
    // PrintBuildSheet writes a PDF file through the safe path itself.
    printed = app::PrintBuildSheet(printer, *sheet.sheet, sheet.texts);
  } catch (...) {
    printed = false;
  }
  if (!printed) platform::MessageBox(tr("Stavebný list sa nepodarilo vytlačiť."));
}

// Show events come again whenever the window is hidden and shown. The flag is set before the
// sequence because the sequence processes events and could otherwise be entered a second time.
void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!shownOnce_) {
    shownOnce_ = true;
    RunStartUpSequence();
  }
}

// Every window used here may be null, and its steps are then skipped. The pauses add up to 300 +
// 300 + 300 + 500 = 1400 ms.
void MainWindow::RunStartUpSequence() {
  // The splash keeps the user company while both chart windows are shown once at their
  // largest and the rectangular one is brought to its working size.
  Splash* splash = shell_.splash;
  RectChartWindow* rect = shell_.rectChart;
  PolarChartWindow* polar = shell_.polarChart;
  auto step = [splash](const QString& text, int ms) {
    if (splash) {
      splash->ShowStep(text);
      splash->raise();  // over the chart windows even where no window manager keeps it there
    }
    // Pending events are handled before the pause so that the new text and windows get painted;
    // nothing is repainted while the thread sleeps.
    platform::ProcessMessages();
    platform::Sleep(ms);
  };
  if (splash) ShowWindow(splash);
  step(tr("            Alokácia pamäte"), 300);
  if (rect) {
    platform::ResizeNow(rect, QSize(984, 662));
    rect->show();
  }
  step(tr("Inicializácia pravouhlého grfau"), 300);
  if (rect) rect->close();
  if (polar) polar->show();
  step(tr("   Inicializácia polárneho grfau"), 300);
  if (polar) polar->close();
  if (rect) platform::ResizeNow(rect, QSize(654, 464));
  step(tr("                        OK"), 500);
  if (splash) splash->close();
  // Showing and closing the other windows may have taken the activation away, so it is claimed
  // back before the focus goes to the Compute button.
  activateWindow();
  computeButton->setFocus();
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The Enter key of the numeric pad carries KeypadModifier, which is masked out so that both
      // Enter keys work. With Ctrl, Shift or Alt held the key goes on to QMainWindow.
      if (e->modifiers() & ~Qt::KeypadModifier) break;
      e->accept();
      Compute();
      return;
    case Qt::Key_Escape:
      if (e->modifiers() != Qt::NoModifier) break;
      e->accept();
      Stop();
      return;
    default:
      break;
  }
  QMainWindow::keyPressEvent(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // Any running computation ends at its next event point; then the program ends.
  command_.RequestStop();
  platform::SetApplicationClosing(true);
  QMainWindow::closeEvent(e);
  // Closing this window alone need not end the program, because other windows may still be open
  // and Qt's automatic quit waits for the last one.
  QApplication::quit();
}

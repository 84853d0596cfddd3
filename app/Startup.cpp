// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QLineEdit>

#include "app/AnalysisWindow.h"
#include "app/MainWindow.h"
#include "app/Splash.h"
#include "app/ChartValuesWindow.h"
#include "app/HelpWindow.h"
#include "app/AboutBox.h"
#include "app/ValuesWindow.h"
#include "charts/RectChartWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "platform/session/MainWindowLink.h"
#include "platform/widgets/MemoList.h"
#include "platform/session/NecTrace.h"
#include "platform/session/LastRun.h"
#include "platform/session/SampleStore.h"
#include "specfun/IntegralsWindow.h"
#include "sweep/SweepWindow.h"

namespace {
platform::SampleStore* samples = nullptr;

// What the windows below the application may ask of the main window and its lists.
void LinkMainWindow() {
  platform::TMainWindowLink& link = platform::MainWindowLink();
  link.StepText = [] { return Form1 ? Form1->stepEdit->text() : QString(); };
  link.SetCaption = [](const QString& text) {
    if (Form1) Form1->setWindowTitle(text);
  };
  link.SetStayOnTop = [](bool onTop) {
    if (!Form1 || Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const bool visible = Form1->isVisible();
    Form1->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) Form1->show();
  };
  link.ListedAngles = []() -> const platform::MemoList* {
    return Form11 ? Form11->angleList : nullptr;
  };
  link.ListedValues = []() -> const platform::MemoList* {
    return Form11 ? Form11->valueList : nullptr;
  };
}
}  // namespace

void CreateForms() {
  samples = new platform::SampleStore();
  Form1 = new MainWindow();
  // The settings dialog, the about box and the splash belong to the main window; the others
  // are top-level windows with task-bar buttons of their own.
  Form2 = new RectChartWindow();
  Form3 = new ChartSettingsDialog(Form1);
  Form4 = new HelpWindow();
  Form5 = new AboutBox(Form1);
  Form6 = new ValuesWindow(samples);
  Form7 = new IntegralsWindow();
  Form8 = new PolarChartWindow();
  Form9 = new SweepWindow();
  Form10 = new Splash(Form1);
  Form11 = new ChartValuesWindow(samples);
  FormAnalysis = new AnalysisWindow();
  LinkMainWindow();
}

void DestroyForms() {
  platform::MainWindowLink() = {};
  delete FormAnalysis;
  FormAnalysis = nullptr;
  platform::LastRun().Clear();
  platform::NecTrace().Clear();
  delete Form11;
  Form11 = nullptr;
  delete Form9;
  Form9 = nullptr;
  delete Form8;
  Form8 = nullptr;
  delete Form7;
  Form7 = nullptr;
  delete Form6;
  Form6 = nullptr;
  delete Form4;
  Form4 = nullptr;
  delete Form2;
  Form2 = nullptr;
  delete Form1;  // owns Form3, Form5 and Form10
  Form1 = nullptr;
  Form3 = nullptr;
  Form5 = nullptr;
  Form10 = nullptr;
  delete samples;
  samples = nullptr;
}

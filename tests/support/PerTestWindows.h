// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fake desktop services and all windows made afresh for each test function of a QtTest class:
// Make() from init(), Drop() from cleanup(). `fake` records what the windows said.

#include <QLocale>
#include <optional>

#include "support/FakeServices.h"
#include "support/GuiTest.h"

struct PerTestWindows {
  std::optional<FakeServices> fake;
  std::optional<FormsFixture> forms;

  void Make(const QLocale& locale = CommaLocale()) {
    Drop();
    fake.emplace();
    forms.emplace(locale);
  }
  // The windows made anew under `locale`, the services kept.
  void Remake(const QLocale& locale) { forms.emplace(locale); }
  // The windows before the services they report to.
  void Drop() {
    forms.reset();
    fake.reset();
  }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creates the eleven windows in order, Form1 first, and destroys them again.

// Creates Form1 … Form11 and the store of the listed samples.
void CreateForms();
// Destroys every window (tests create them afresh).
void DestroyForms();

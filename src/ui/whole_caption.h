#pragma once
// A message box of a short text is narrower than its caption, which the window manager then
// elides ("Tavrin … ication"); this widens it so the caption shows whole.

class QMessageBox;

void keepCaptionWhole(QMessageBox& box);

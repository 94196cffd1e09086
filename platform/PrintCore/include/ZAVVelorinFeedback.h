#pragma once
// ZAVVelorinFeedback: what the print engine tells the user while it renders print
// images. The engine makes the implementation by its late type
// ("ZAVVelorinFeedbackImpl", entered by the print user interface) and drives it
// through these six operations; this base shows nothing. A plain class: the engine
// owns the object it made and deletes it. Here the rendering is the devices' (a
// device writing files drives it, ZAVPrinterDevice.h), so the interface lives with
// them.
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVVelorinFeedback {
public:
  ZAVVelorinFeedback() = default;
  ZAVVelorinFeedback(const ZAVVelorinFeedback&) = default;
  ZAVVelorinFeedback& operator=(const ZAVVelorinFeedback&) = default;

  // The requested resolution could not be allocated: `maxDPI` (as text) is used instead.
  virtual void PrintMaxDPINotify(ZAVUnicodeString maxDPI, double requestedDPI) {
    (void)maxDPI;
    (void)requestedDPI;
  }
  // Opens the progress window (the name is the engine's).
  virtual void CreateProgessBar() {}
  // Moves the progress to `position`, from 0 to 100.
  virtual void SetProgressBarPos(int position) { (void)position; }
  virtual void CloseProgressBar() {}
  virtual void UpdateDisplay() {}
  virtual ~ZAVVelorinFeedback() = default;
};

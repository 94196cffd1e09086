#pragma once
// ZAVVelorinFeedbackImpl: the print engine's feedback shown to the user of an
// interactive application: a progress window while images render, and a warning
// when the resolution had to be lowered for lack of memory. Without an interactive
// application (a batch run) it shows nothing.
#include "ZAVExport.h"
#include "ZAVVelorinFeedback.h"

class ZAVInteractiveApplication;
class ZAVPrintProgressDialog;

class ZAVVelorinFeedbackImpl : public ZAVVelorinFeedback {
public:
  ZAVVelorinFeedbackImpl();
  ZAVVelorinFeedbackImpl(const ZAVVelorinFeedbackImpl&) = default;
  ZAVVelorinFeedbackImpl& operator=(const ZAVVelorinFeedbackImpl&) = default;

  // Tells the user (box "CannotAllocateImage") that `maxDPI` replaces the requested
  // resolution; not shown in a replayed test run unless asked for.
  void PrintMaxDPINotify(ZAVUnicodeString maxDPI, double requestedDPI) override;
  // One progress window at most: a new one replaces an open one.
  void CreateProgessBar() override;
  void SetProgressBarPos(int position) override;
  void CloseProgressBar() override;
  void UpdateDisplay() override;
  ~ZAVVelorinFeedbackImpl() override;

  ZAVPrintProgressDialog* GetProgressDialog() const { return _progress; }

private:
  ZAVPrintProgressDialog* _progress = nullptr;
  ZAVInteractiveApplication* _application = nullptr;
};

// The late type's factory: a new feedback object for the engine, null when it cannot be made.
ZAV_EXTERN_C void* fctCreateZAVVelorinFeedbackImpl(void* argument);

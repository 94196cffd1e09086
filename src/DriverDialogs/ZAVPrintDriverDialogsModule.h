#pragma once
// The driver dialogs module's load and unload (Load.cpp runs them in its order) and
// its class-wide values.
#include "ZAVPrintHPGLProperties.h"

void ZAVPrintDriverDialogsModuleLoad();
void ZAVPrintDriverDialogsModuleUnload();

// The HP-GL import dialog's remembered custom pen table: made with the default pens
// at load, right after the dialog's late type is entered, and released at unload
// (null while the module is not loaded). Borrowed.
ZAV_EXPORT ZAVPrintHPGLProperties* ZAVPrintHPGLImportRememberedPens();

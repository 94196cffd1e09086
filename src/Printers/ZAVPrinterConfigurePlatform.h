#pragma once
// The printing core and spooler calls of the printer configuration dialog's driver
// options and default execution script, each behind one function.
#include "ZAVPrinterConfigureScripts.h"

class ZAVDialog;
class ZAVDlgDialog;
class ZAVPrintFileGenerator;

// The driver's option dialog made by its generator, built and not shown, with
// `parent` as its father; null when the driver has none.
ZAVDlgDialog* ZAVPrintConfigureOptionsDialog(ZAVPrintFileGenerator& generator, ZAVDialog* parent);

// What the spooler says of the queue (its level-2 information): true and the
// information, or false when the queue does not open or gives nothing. Every
// handle opened is closed.
bool ZAVPrintConfigureReadQueue(const ZAVUnicodeString& queue, ZAVPrintQueueInfo& info);

#pragma once
// The external print service the host offers, as the platform's installation
// would: described in the setting repository "ZAVExternalPrinters" of the user's
// setting folder, it serves the printers marked external in the printers store.
//   Count                 the number of printers (not trusted: at most the values there are)
//   Printer.<i>.DeviceName  the device name of a printer it serves (i from 0)
//   Printer.<i>.Status      its status text
//   Printer.<i>.Schedule    its schedule text
//   Scheduling            1 when it offers scheduling
// Without the repository, or with no printer in it, there is no external service.
// The service sets up new printers in its own dialog (ZAVExternalPrinterSetupDialog.h)
// and adds each to the repository, so that it is served in the next session.

// Installs the service on the printer manager when one is described; 1 when installed.
int ZAVHostInstallExternalService();

#pragma once
// The modify notifications of the print dialog's panels: one class per panel, no
// payload, one shared instance each, reached through the panel's getter (such as
// ZAVPrinterDialog::GetModifyNotification). A panel sends its instance to itself;
// it travels to the father, which then reads the panel's getters. Each class has its
// own meta-class (framework "Velorin") and a static ClassName by which receivers
// recognise it.
#include "ZAVNotification.h"

#define ZAV_PRINT_MODIFY_NOTIFICATIONS(X)                                                             \
  X(ZAVPrintAreaModifyNotification) X(ZAVPrintRangeModifyNotification)                               \
  X(ZAVPrintTileViewModifyNotification) X(ZAVPreviewModifyNotification)                              \
  X(ZAVPrintCheckImageFormNotification) X(ZAVPrintFormModifyNotification)                            \
  X(ZAVPrintPositionModifyNotification) X(ZAVPrinterDialogModifyNotification)

#define ZAV_PRINT_DECLARE_MODIFY_NOTIFICATION(Class) ZAV_DECLARE_NOTIFICATION(ZAV_EXPORT, Class)
ZAV_PRINT_MODIFY_NOTIFICATIONS(ZAV_PRINT_DECLARE_MODIFY_NOTIFICATION)
#undef ZAV_PRINT_DECLARE_MODIFY_NOTIFICATION

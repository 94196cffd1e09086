#pragma once
// The one shared instance of each panel's modify notification, made on first use and
// destroyed at unload. Inside the library only: others reach an instance through its
// panel's getter (ZAVPrinterDialog::GetModifyNotification, ...).
#include "ZAVPrintModifyNotifications.h"

#define ZAV_PRINT_DECLARE_MODIFY_NOTIFICATION_INSTANCE(Class) Class* Get##Class##Instance();
ZAV_PRINT_MODIFY_NOTIFICATIONS(ZAV_PRINT_DECLARE_MODIFY_NOTIFICATION_INSTANCE)
#undef ZAV_PRINT_DECLARE_MODIFY_NOTIFICATION_INSTANCE

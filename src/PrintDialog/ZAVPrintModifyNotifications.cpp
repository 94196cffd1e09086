#include "ZAVPrintModifyNotificationInstances.h"

// Each shared instance is made on first use and lives until unload.
#define ZAV_PRINT_IMPLEMENT_MODIFY_NOTIFICATION(Class) \
  ZAV_IMPLEMENT_NOTIFICATION(Class, "Velorin")         \
  Class* Get##Class##Instance() {                      \
    static Class instance(0);                          \
    return &instance;                                  \
  }
ZAV_PRINT_MODIFY_NOTIFICATIONS(ZAV_PRINT_IMPLEMENT_MODIFY_NOTIFICATION)

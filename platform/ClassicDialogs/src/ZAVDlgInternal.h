#pragma once
// Helpers shared by the toolkit's source files; not part of its interface.
#include "ZAVDialog.h"
#include <string>

// The one instance of a notification class that every control sends. Never
// released: controls may still notify during static destruction.
template <class Notification>
ZAVNotification* ZAVDlgSharedNotification() {
  static Notification* const instance = new Notification;
  return instance;
}

// The text between double quotes, with ", \ and line breaks escaped, as the
// text rendering shows it.
std::string ZAVDlgQuote(const ZAVUnicodeString& text);

// Reports a refused call to the check-failure service, from "<class> <path>".
void ZAVDlgComplain(const ZAVDialog* control, const std::string& what);

// Looks "<Name>.<suffix>" up in the resource files of the control and of its
// enclosing dialogs (the rule GetTitle documents); 1 and the text when found.
int ZAVDlgLookUpResource(const ZAVDialog* control, const char* suffix, ZAVUnicodeString& text);

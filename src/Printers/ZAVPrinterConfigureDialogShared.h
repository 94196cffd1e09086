#pragma once
// What the two files of the printer configuration dialog share.
#include "ZAVDialog.h"
#include "ZAVUnicodeString.h"

// The busy cursor, when a user sits at the main application.
void ZAVPrintConfigureSetBusyCursor();
// A blocking notify box, given to delayed destruction once answered; the answer.
int ZAVPrintConfigureShowBox(ZAVDialog* parent, const char* name, uint64_t style, const ZAVUnicodeString& text,
                             const ZAVUnicodeString& title);
// The text of a key of the dialog's resource files, or the fallback when none.
ZAVUnicodeString ZAVPrintConfigureText(const ZAVDialog* dialog, const char* key, const char* fallback,
                                       const ZAVUnicodeString* parameter = nullptr);

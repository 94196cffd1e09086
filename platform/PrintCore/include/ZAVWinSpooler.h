#pragma once
// The system print spooler's calls that the print dialogs make on a system printer
// (one that is neither an own-driver nor an external printer), as a scripted
// stand-in: there is no such spooler on this platform. It lives in PrintCore, in
// these files only.
//
// The spooler keeps a table of queues, named by the printer's device name. Each
// queue has its device-mode block (the printer's paper, orientation and copies as
// the spooler keeps them) and can be set to refuse opening. The document-properties
// dialog answers what the script says: 1 (the user confirmed, and the block takes
// the scripted copies) or 0 (cancelled, the block stays). Open and close calls are
// counted, so that a caller can be seen to close every handle it opened.
//
// The wide-text names of the real calls are kept; their texts are UTF-8 here.
#include "ZAVExport.h"
#include "ZAVCollections.h"
#include "ZAVUnicodeString.h"
#include <cstdint>

class ZAVPrinter;

// The fields of a device-mode block that the dialogs read and write.
constexpr uint32_t ZAVDM_ORIENTATION = 0x1, ZAVDM_PAPERSIZE = 0x2, ZAVDM_PAPERLENGTH = 0x4,
                   ZAVDM_PAPERWIDTH = 0x8, ZAVDM_COPIES = 0x100;
struct ZAVDevMode {
  uint32_t dmFields = 0;       // which of the fields below are set
  int16_t dmOrientation = 1;   // 1 portrait, 2 landscape
  int16_t dmPaperSize = 9;     // a paper code; 256 a user size
  int16_t dmPaperLength = 0;   // tenths of a mm
  int16_t dmPaperWidth = 0;    // tenths of a mm
  int16_t dmCopies = 1;
};

using ZAVPrinterHandle = void*;
// Access rights asked by OpenPrinterW: 8 is "use the printer".
constexpr uint32_t ZAVPRINTER_ACCESS_USE = 8;
struct ZAVPrinterDefaults {
  const char* pDatatype = nullptr;
  ZAVDevMode* pDevMode = nullptr;
  uint32_t DesiredAccess = 0;
};

// 1 and a handle when the queue exists and opens, else 0 (handle null).
ZAV_EXPORT int OpenPrinterW(const ZAVUnicodeString& deviceName, ZAVPrinterHandle* handle,
                            const ZAVPrinterDefaults* defaults);
// 1 when the handle was open, else 0.
ZAV_EXPORT int ClosePrinter(ZAVPrinterHandle handle);
// The document-properties dialog on an open handle: `input` is shown, `output`
// receives the user's choice (they may be the same block). 1 confirmed, 0
// cancelled, -1 for an invalid handle or block.
ZAV_EXPORT long AdvancedDocumentPropertiesW(void* window, ZAVPrinterHandle handle, const ZAVUnicodeString& deviceName,
                                            ZAVDevMode* output, const ZAVDevMode* input);

// The system's connect-to-printer dialog: the user picks a queue shared on the
// network, which the spooler then knows, and the platform's printers hold a system
// printer of that name (description and device name), saved. The dialog answers
// what the script says (ZAVWinSpooler::ScriptConnect); with no script the user
// cancels. 1 when a printer was connected; 0 when the user cancelled, or the name
// was refused (blank, holding NUL, a carriage return or a line feed, a name the
// platform's printers already use, or a store that cannot be saved: nothing changes).
ZAV_EXPORT int ConnectToPrinterDlg(void* window, uint32_t flags);

// Level 2 of GetPrinterW: where the queue's output goes. The strings point into the
// caller's buffer, after the block; a name the spooler does not have is null.
constexpr uint32_t ZAVPRINTER_ATTRIBUTE_SHARED = 0x8, ZAVPRINTER_ATTRIBUTE_NETWORK = 0x10,
                   ZAVPRINTER_ATTRIBUTE_LOCAL = 0x40;
struct ZAVPrinterInfo2 {
  const char* pServerName = nullptr;
  const char* pPrinterName = nullptr;
  const char* pShareName = nullptr;
  const char* pPortName = nullptr;
  uint32_t Attributes = 0;
};
// The printer information of an open handle at level 2 (no other level is served).
// *needed always receives the size the information takes (block and strings). With
// a buffer of at least that size (aligned as operator new aligns) the information is
// written into it and the answer is 1; with no buffer, a smaller one, an invalid
// handle or another level the answer is 0. A queue scripted to have no information
// needs 0 bytes and answers 0.
ZAV_EXPORT int GetPrinterW(ZAVPrinterHandle handle, uint32_t level, void* buffer, uint32_t size, uint32_t* needed);

// The device-mode block of the printer's queue, the spooler's own (null when the
// spooler has no queue of its device name). Valid until the queues change.
ZAV_EXPORT ZAVDevMode* ZAVGetPrinterDevMode(const ZAVPrinter& printer);

// The script (hosts and tests); the class reset empties it.
class ZAV_EXPORT ZAVWinSpooler {
public:
  static void AddQueue(const ZAVUnicodeString& deviceName, const ZAVDevMode& devMode = ZAVDevMode());
  static ZAVDevMode* GetDevMode(const ZAVUnicodeString& deviceName);
  static void SetOpenRefused(const ZAVUnicodeString& deviceName, int refused);
  // The next properties dialogs answer this; with 1 the block's copies become copies.
  static void SetPropertiesAnswer(int answer, int16_t copies);
  // The queue's level-2 information: attributes and names, kept as given (they are
  // the spooler's, and callers check what they put into commands); an empty name
  // reads back as null. A queue not yet added is added.
  static void SetPrinterInfo(const ZAVUnicodeString& deviceName, uint32_t attributes, const ZAVUnicodeString& server,
                             const ZAVUnicodeString& share, const ZAVUnicodeString& port);
  // With 1 the queue has no level-2 information (GetPrinterW needs 0 bytes).
  static void SetNoPrinterInfo(const ZAVUnicodeString& deviceName, int none);
  // The queues' names, in name order.
  static ZAVListValZAVUnicodeString GetQueueNames();
  static int GetPrinterInfoCount();  // GetPrinterW calls
  static int GetOpenCount();   // successful opens
  static int GetCloseCount();  // successful closes
  static int GetOpenHandleCount();
  static int GetPropertiesCount();
  // The answers of the next connect-to-printer dialogs, in order: a queue's name,
  // or the user's cancel.
  static void ScriptConnect(const ZAVUnicodeString& queueName);
  static void ScriptConnectCancel();
  static int GetConnectCount();  // dialogs shown
};

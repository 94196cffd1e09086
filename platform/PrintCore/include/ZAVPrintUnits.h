#pragma once
// Length units of the printing core and of the dialog toolkit's length controls.
//
// The house unit is the millimetre. Two families of unit codes cross it:
// - ZAVPrintUnit, the printer manager's default unit (ZAVPrinterManager::GetDefaultUnit)
//   and the unit argument of ZAVPrintForm's sizes: 0 is millimetres, 1 to 8 are the
//   units below, and any other value also means millimetres.
// - The toolkit's length-unit codes 43 to 52, in which a length editor or spinner
//   displays its value. The toolkit itself holds lengths in metres.
//
// ZAVLengthUnits is the one table of both: one row per toolkit code, with the
// printer-manager unit that the length editor shows in that code. Codes 49 to 52 all
// measure in feet; whatever else tells them apart is the toolkit's business. Code 44
// is not a length unit here. The length spinner shows the
// manager's unit 4 in code 52 instead of 49; that exception belongs to the spinner.
#include "ZAVExport.h"

// The printer manager's unit code (0..8, see above). Any int is accepted.
using ZAVPrintUnit = int;

struct ZAVLengthUnit {
  int code;           // toolkit length-unit code, 43..52
  int printUnit;      // the ZAVPrintUnit the length editor shows in this code
  const char* name;   // a label for traces and tests; the toolkit formats values itself
  double mmPerUnit;   // millimetres in one unit; the toolkit's factor per metre is 1000 / mmPerUnit
};

// Exported, so that the library and its callers share one table.
ZAV_EXPORT inline constexpr ZAVLengthUnit ZAVLengthUnits[] = {
    {43, 1, "metre", 1000.0},
    {45, 0, "millimetre", 1.0},
    {46, 2, "centimetre", 10.0},
    {47, 3, "kilometre", 1.0e6},
    {48, 5, "inch", 25.4},
    {49, 4, "foot", 304.8},
    {50, 6, "foot (50)", 304.8},
    {51, 7, "foot (51)", 304.8},
    {52, 8, "foot (52)", 304.8},
};

// The toolkit code that stands for millimetres; also the answer for unknown units.
inline constexpr int ZAVLengthUnitCodeMm = 45;

// The row of a toolkit code, or null when the code is not in the table.
ZAV_EXPORT const ZAVLengthUnit* ZAVFindLengthUnit(int toolkitCode);

// Millimetres per unit of a toolkit code; 1 (millimetres) for a code not in the table.
ZAV_EXPORT double ZAVMmPerUnit(int toolkitCode);

// Conversions between millimetres and a toolkit code's unit (an unknown code is millimetres).
ZAV_EXPORT double ZAVMmFromUnit(double value, int toolkitCode);
ZAV_EXPORT double ZAVUnitFromMm(double mm, int toolkitCode);

// The toolkit code in which the length editor shows a printer-manager unit:
// 1->43, 2->46, 3->47, 4->49, 5->48, 6->50, 7->51, 8->52; 0 and any other value -> 45.
ZAV_EXPORT int ZAVLengthUnitCodeFromPrintUnit(ZAVPrintUnit printUnit);

// Conversions between millimetres and a printer-manager unit (0 or unknown: millimetres).
ZAV_EXPORT double ZAVMmFromPrintUnit(double value, ZAVPrintUnit printUnit);
ZAV_EXPORT double ZAVPrintUnitFromMm(double mm, ZAVPrintUnit printUnit);

// The crossing between the house unit and the toolkit's metres, in double precision.
inline constexpr double ZAVMetresFromMm(double mm) { return mm / 1000.0; }
inline constexpr double ZAVMmFromMetres(double metres) { return metres * 1000.0; }

/*
 * Converts lengths to and from millimetres through one shared table of units. The print unit
 * functions first turn their unit into a toolkit code, then use the conversions by code.
 */
#include "ZAVPrintUnits.h"

const ZAVLengthUnit* ZAVFindLengthUnit(int toolkitCode) {
  for (const ZAVLengthUnit& unit : ZAVLengthUnits)
    if (unit.code == toolkitCode) return &unit;
  return nullptr;
}

// An unknown code gives the factor 1, so both conversions return their value unchanged.
double ZAVMmPerUnit(int toolkitCode) {
  const ZAVLengthUnit* unit = ZAVFindLengthUnit(toolkitCode);
  return unit ? unit->mmPerUnit : 1.0;
}

double ZAVMmFromUnit(double value, int toolkitCode) { return value * ZAVMmPerUnit(toolkitCode); }

double ZAVUnitFromMm(double mm, int toolkitCode) { return mm / ZAVMmPerUnit(toolkitCode); }

int ZAVLengthUnitCodeFromPrintUnit(ZAVPrintUnit printUnit) {
  for (const ZAVLengthUnit& unit : ZAVLengthUnits)
    if (unit.printUnit == printUnit) return unit.code;
  return ZAVLengthUnitCodeMm;
}

double ZAVMmFromPrintUnit(double value, ZAVPrintUnit printUnit) {
  return ZAVMmFromUnit(value, ZAVLengthUnitCodeFromPrintUnit(printUnit));
}

double ZAVPrintUnitFromMm(double mm, ZAVPrintUnit printUnit) {
  return ZAVUnitFromMm(mm, ZAVLengthUnitCodeFromPrintUnit(printUnit));
}

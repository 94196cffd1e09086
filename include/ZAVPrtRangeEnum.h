#pragma once
// ZAVPrtRangeEnum: which sheets to print. Any int may be held (a panel may write
// one outside the three), hence the int underlying type.
enum ZAVPrtRangeEnum : int {
  ZAVPrtRangeAll = 0,       // all sheets
  ZAVPrtRangeActive = 1,    // the current (active) sheet
  ZAVPrtRangeNumbered = 2,  // the sheets listed as text ("1,2,5-12")
};

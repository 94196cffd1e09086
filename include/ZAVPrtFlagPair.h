#pragma once
// ZAVPrtFlagPair: two exclusive byte flags, the first one set by default. Each
// exclusive pair of the panel (ZAVPrtHPGLThicknessPrinting, ZAVPrtPaperOrientation)
// is this template under its own accessor names.
//
// A setter keeps the pair exclusive: setting a flag to a value it does not hold
// stores the value and sets the other flag, through its own setter, to the logical
// negation; a setter that finds its flag already equal does nothing, which ends the
// exchange. Hence, setting the first flag to v != first:
//
//   second before     second after   first after
//   already !v        !v             v as given (2 stays 2)
//   changed           !v             1 when v != 0, else 0 (normalised by the return pass)
//
// Copy, assignment (and so unboxing) copy both flags as they are, so a pair can hold
// a state the setters never make (both 0); equality compares both.
#include "ZAVExport.h"

template <class Self>
class ZAV_EXPORT ZAVPrtFlagPair {
public:
  virtual ~ZAVPrtFlagPair() = default;

  friend bool operator==(const Self& a, const Self& b) { return a._first == b._first && a._second == b._second; }
  friend bool operator!=(const Self& a, const Self& b) { return !(a == b); }

protected:
  unsigned char GetFirst() const { return _first; }
  unsigned char GetSecond() const { return _second; }
  void SetFirst(unsigned char v) {
    if (v == _first) return;
    _first = v;
    SetSecond(v ? 0 : 1);
  }
  void SetSecond(unsigned char w) {
    if (w == _second) return;
    _second = w;
    SetFirst(w ? 0 : 1);
  }

  // Protected so that a derived value may start from any state.
  unsigned char _first = 1;
  unsigned char _second = 0;
};

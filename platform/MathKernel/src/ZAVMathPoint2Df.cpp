#include "ZAVMathPoint2Df.h"
// The 2D values are header-only; this unit gives the library its one object file.

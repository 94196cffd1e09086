#pragma once
// The makers of the writers, one per file (ZAVPrint*Writer.cpp), for the table of
// ZAVPrintWriter::Make. Inside the printing core only.
#include "ZAVPrintWriter.h"

// "pdf", "ps" (PostScript, EPS for one page), "svg".
std::unique_ptr<ZAVPrintWriter> ZAVMakeCairoWriter(const std::string& format);
std::unique_ptr<ZAVPrintWriter> ZAVMakeRasterWriter();
std::unique_ptr<ZAVPrintWriter> ZAVMakeCgmWriter();
// gl2 0: HP-GL; 1: HP-GL/2.
std::unique_ptr<ZAVPrintWriter> ZAVMakeHpglWriter(int gl2);

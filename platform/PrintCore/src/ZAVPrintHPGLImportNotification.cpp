/*
 * Holds the class implementation macro of a notification based on ZAVNotification.
 */
#include "ZAVPrintHPGLImportNotification.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintHPGLImportNotification, ZAVNotification, "PrintCore")

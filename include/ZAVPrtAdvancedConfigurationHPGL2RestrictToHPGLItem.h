/*
 * Declares a settings item with the single flag RestrictToHPGL.
 */
#pragma once
// The HP-GL/2 driver: whether the output is restricted to HP-GL.
#include "ZAVPrtSettingsItem.h"

// The C++ type and the quoted type texts are separate arguments, so a change of one must be
// matched in the other.
#define ZAVPrtAdvancedConfigurationHPGL2RestrictToHPGLItem_PROPERTIES(P, C) \
  P(C, RestrictToHPGL, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationHPGL2RestrictToHPGLItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationHPGL2RestrictToHPGLItem, ZAVPrtAdvancedConfigurationHPGL2RestrictToHPGLItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationHPGL2RestrictToHPGLItem)

#pragma once
// Colour profiles for tests, made with lcms2 (nothing is downloaded): the bytes of an
// ICC file.
#include <string>

// An sRGB profile; with a description, that one (UTF-8) in place of lcms2's own.
std::string ZAVMakeTestProfile(const std::string& description = "");
// The same profile without its description tag.
std::string ZAVMakeTestProfileWithoutDescription();

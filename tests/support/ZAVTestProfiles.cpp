/*
 * Builds sRGB profiles in memory with lcms2 and returns them as the bytes of a file. Both makers
 * adjust the description tag and then hand the profile to Save, which also closes it.
 */
#include "ZAVTestProfiles.h"

#include <lcms2.h>
#include <cwchar>
#include <vector>

namespace {

std::wstring Wide(const std::string& utf8) {
  std::wstring out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the lead byte: for C3 A9, n is 2, C3 & 1F is 3, and 3 << 6
    // | 29 gives E9.
    uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    out += static_cast<wchar_t>(cp);
    i += n;
  }
  return out;
}

std::string Save(cmsHPROFILE profile) {
  cmsUInt32Number size = 0;
  // The first call, without a buffer, only asks for the size.
  cmsSaveProfileToMem(profile, nullptr, &size);
  std::string bytes(size, '\0');
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string ZAVMakeTestProfile(const std::string& description) {
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  if (!description.empty()) {
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetWide(text, "en", "US", Wide(description).c_str());
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
  }
  return Save(profile);
}

std::string ZAVMakeTestProfileWithoutDescription() {
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  cmsWriteTag(profile, cmsSigProfileDescriptionTag, nullptr);
  return Save(profile);
}

/*
 * Accepts a colour profile only when its header, size, description and ability to convert colours
 * all hold up, and returns the description as UTF-8. The cheap tests on raw bytes come before the
 * library parses anything, and trial transforms to and from sRGB come last. The file variant reads
 * the bytes under the same size limit and passes them to the memory variant.
 */
#include "ZAVICCProfile.h"
#include "ZAVPrintInputFileStream.h"

#include <lcms2.h>
#include <cwchar>
#include <vector>

namespace {

constexpr size_t kHeaderBytes = 128;

std::string Utf8(const std::wstring& wide) {
  std::string out;
  for (wchar_t w : wide) {
    const auto c = static_cast<uint32_t>(w);
    // Surrogates and values past the Unicode range become U+FFFD, so the output stays valid UTF-8.
    // Otherwise 0xE9 becomes C3 A9.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) out += "\xEF\xBF\xBD";
    else if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
    else if (c < 0x10000)
      out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          out += static_cast<char>(0x80 | (c & 0x3F));
    else
      out += static_cast<char>(0xF0 | (c >> 18)), out += static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
          out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

struct ProfileCloser {
  cmsHPROFILE h;
  ~ProfileCloser() { if (h) cmsCloseProfile(h); }
};

// One working direction is enough, as some profiles convert only one way. The transforms are built
// as a test and deleted unused.
bool CanTransform(cmsHPROFILE profile) {
  ProfileCloser srgb{cmsCreate_sRGBProfile()};
  if (!srgb.h) return false;
  const cmsUInt32Number format = cmsFormatterForColorspaceOfProfile(profile, 2, FALSE);
  if (!format) return false;
  for (bool fromProfile : {true, false}) {
    cmsHTRANSFORM t = fromProfile
                          ? cmsCreateTransform(profile, format, srgb.h, TYPE_RGB_16, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE)
                          : cmsCreateTransform(srgb.h, TYPE_RGB_16, profile, format, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    if (t) {
      cmsDeleteTransform(t);
      return true;
    }
  }
  return false;
}

}  // namespace

int ZAVCheckICCProfile(const uint8_t* data, size_t size, std::string& description, std::string& error) {
  description.clear();
  auto fail = [&error](const char* why) {
    error = why;
    return 0;
  };
  if (!data || size < kHeaderBytes + 4) return fail("the file is too small to be a colour profile");
  if (size > ZAVICCMaxProfileBytes) return fail("the file is too large");
  if (data[36] != 'a' || data[37] != 'c' || data[38] != 's' || data[39] != 'p')
    return fail("the file is not a colour profile");
  // The header's first four bytes hold the profile's size, big-endian: 00 00 02 0C is 524. Extra
  // bytes at the end are refused as well as missing ones.
  const uint32_t declared = (uint32_t{data[0]} << 24) | (uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3];
  if (declared != size) return fail("the profile is truncated or has a wrong size");
  ProfileCloser profile{cmsOpenProfileFromMem(data, static_cast<cmsUInt32Number>(size))};
  if (!profile.h) return fail("the profile cannot be read");
  if (!cmsIsTag(profile.h, cmsSigProfileDescriptionTag)) return fail("the profile has no description");
  // With no buffer the call only returns the bytes needed.
  const cmsUInt32Number bytes = cmsGetProfileInfo(profile.h, cmsInfoDescription, "en", "US", nullptr, 0);
  if (bytes < sizeof(wchar_t)) return fail("the profile's description cannot be read");
  // One element more than asked for, so the text is terminated whatever the library writes: 40
  // bytes of 4-byte characters give 11 elements.
  std::vector<wchar_t> wide(bytes / sizeof(wchar_t) + 1, L'\0');
  cmsGetProfileInfo(profile.h, cmsInfoDescription, "en", "US", wide.data(), bytes);
  wide.back() = L'\0';
  if (!CanTransform(profile.h)) return fail("the profile cannot convert colours");
  // Set only after every check has passed; a failure leaves it empty.
  description = Utf8(std::wstring(wide.data()));
  return 1;
}

int ZAVCheckICCProfileFile(const ZAVUnicodeString& path, std::string& description, std::string& error) {
  description.clear();
  std::string bytes;
  const auto stream = ZAVSmartPtr<ZAVPrintInputFileStream>::Adopt(new ZAVPrintInputFileStream(path, "ICC"));
  if (FAILED(stream->ReadAll(bytes, ZAVICCMaxProfileBytes, error))) return 0;
  return ZAVCheckICCProfile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), description, error);
}

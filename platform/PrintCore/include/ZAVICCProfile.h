#pragma once
// ICC colour profiles: whether a file is a whole, usable profile, and its
// description. Read with lcms2, which opens a profile lazily (a truncated file opens
// well), so the check is made in full:
//   - the signature "acsp" at byte 36, and the size the header gives (bytes 0-3,
//     big-endian) equal to the file's;
//   - lcms2 opens it, it has a description tag and the description can be read;
//   - a colour transform between it and sRGB can be built, one way or the other.
// The file is outside input: one larger than ZAVICCMaxProfileBytes is refused.
#include "ZAVBaseUnknown.h"
#include "ZAVUnicodeString.h"
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr size_t ZAVICCMaxProfileBytes = 32u << 20;

// 1 and the profile's description (UTF-8; the English one when it has several) when
// the bytes are a usable profile, else 0 with the reason in error.
ZAV_EXPORT int ZAVCheckICCProfile(const uint8_t* data, size_t size, std::string& description, std::string& error);
// The same for a file (a regular file, read after the file-access hook allows mode 4).
ZAV_EXPORT int ZAVCheckICCProfileFile(const ZAVUnicodeString& path, std::string& description, std::string& error);

/*
 * Checks which files are accepted as loadable libraries and when one is really loaded. The fixture
 * reads the bytes of the built test library and writes whole or altered copies into the setting
 * folder, which lies outside the library folder. A copy there can pass the check but gets no entry
 * point, whereas the library in its own folder is loaded and its function called. Damaged headers
 * go through both the check on bytes in memory and the lookup by path.
 */
#include "ZAVBaseUnknown.h"
#include "ZAVEntryPoint.h"
#include "ZAVEnvironment.h"
#include "ZAVTestSupport.h"

#include <dlfcn.h>
#include <elf.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class EntryPoint : public ZAVTestFixture {
protected:
  const std::string module = ZAVGetLibraryFolder() + "/libZAVTestExternal.so";

  // A file that cannot be opened gives an empty vector, not an error.
  std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = SettingFolder() + "/" + name;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
};

}  // namespace

TEST_F(EntryPoint, ALibraryAloneIsCheckedWithoutBeingLoaded) {
  // A copy outside the library folder: loadable, and still not loaded after the check.
  std::string copy = Write("libCopy.so", Bytes(module));
  ZAVEntryPointHandler checked = ZAVGetEntryPoint(copy.c_str(), nullptr, nullptr, 0, 1, 0);
  EXPECT_NE(checked.library, nullptr);
  EXPECT_EQ(checked.entry, nullptr);
  // RTLD_NOLOAD gives a handle only for a library already in the process, so null shows that the
  // check did not load it.
  EXPECT_EQ(dlopen(copy.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);

  // Its entry points are not looked up: that would run it.
  EXPECT_EQ(ZAVGetEntryPoint(copy.c_str(), "fctCreateZAVTestNothing", nullptr, 0, 1, 0).library, nullptr);

  // A library of the installation: loaded, its entry found and callable.
  ZAVEntryPointHandler own = ZAVGetEntryPoint(module.c_str(), "NoSuchEntry", "fctCreateZAVTestNothing", 0, 1, 0);
  ASSERT_NE(own.library, nullptr);
  // NoSuchEntry is not in the library, so the entry comes from the second name, which is tried as
  // a fallback.
  ASSERT_NE(own.entry, nullptr);
  EXPECT_EQ(reinterpret_cast<ZAVBaseUnknown* (*)(void*)>(own.entry)(nullptr), nullptr);
}

TEST_F(EntryPoint, WhatIsNoLoadableLibraryIsRefused) {
  std::vector<uint8_t> real = Bytes(module);
  // Guards the 20-byte and 64-byte slices below, which would otherwise run past the end of a short
  // file.
  ASSERT_GE(real.size(), sizeof(Elf64_Ehdr));
  auto patched = [&](size_t offset, uint8_t value) {
    std::vector<uint8_t> b(real.begin(), real.begin() + 64);
    // Only one byte changes. The two-byte fields are little-endian, so writing ET_EXEC over the
    // low byte of e_type turns 3, a shared object, into 2, an executable.
    b[offset] = value;
    return b;
  };
  struct Row {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Row rows[] = {
      {"text", {'h', 'e', 'l', 'l', 'o', '\n'}},
      {"truncated header", std::vector<uint8_t>(real.begin(), real.begin() + 20)},
      {"bad magic", patched(1, 'X')},
      {"other class", patched(EI_CLASS, ELFCLASS32)},
      {"other byte order", patched(EI_DATA, ELFDATA2MSB)},
      {"an executable", patched(offsetof(Elf64_Ehdr, e_type), ET_EXEC)},
      {"a relocatable object", patched(offsetof(Elf64_Ehdr, e_type), ET_REL)},
      {"another machine", patched(offsetof(Elf64_Ehdr, e_machine), 0xFE)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(ZAVIsLoadableLibraryHeader(r.bytes.data(), r.bytes.size()), 0);
    std::string path = Write("candidate.so", r.bytes);
    EXPECT_EQ(ZAVGetEntryPoint(path.c_str(), nullptr, nullptr, 0, 1, 0).library, nullptr);
  }
  // The unaltered library passes the same check that refused each row.
  EXPECT_EQ(ZAVIsLoadableLibraryHeader(real.data(), real.size()), 1);
  EXPECT_EQ(ZAVGetEntryPoint(SettingFolder().c_str(), nullptr, nullptr, 0, 1, 0).library, nullptr);  // a folder
  EXPECT_EQ(ZAVGetEntryPoint((SettingFolder() + "/missing.so").c_str(), nullptr, nullptr, 0, 1, 0).library, nullptr);
  EXPECT_EQ(ZAVGetEntryPoint("", nullptr, nullptr, 0, 1, 0).library, nullptr);
  EXPECT_EQ(ZAVGetEntryPoint(nullptr, nullptr, nullptr, 0, 1, 0).library, nullptr);
  // The size alone would be enough for a header, so it is the null pointer that is refused.
  EXPECT_EQ(ZAVIsLoadableLibraryHeader(nullptr, 64), 0);
}

// The library's dynamic symbols: the names other programs find in it by name.
#include "ZAVPrintCapture.h"
#include "ZAVPrintModifyNotifications.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

namespace {

// The loaded library (a handle that needs no closing beyond its own).
void* Library() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&LaunchPrintForCapture), &info) || !info.dli_fname) return nullptr;
  return dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

TEST(Exports, OnlyTheSpecifiedNamesAreFoundInTheLibrary) {
  void* library = Library();
  ASSERT_NE(library, nullptr) << dlerror();
  struct Row { const char* symbol; bool exported; };
  const Row rows[] = {
      {"LaunchPrintForCapture", true},
      {"LaunchPrintPropertiesForCapture", true},
      {"CreateViewerImageForCapture", true},
      {"_ZN14ZAVPrintDialog12GetNInstanceEv", true},
      {"_ZN16ZAVPrinterDialog21GetModifyNotificationEv", true},
      // The module hooks of the tests (no public header declares them).
      {"ZAVPrintUIModuleLoad", true},
      {"ZAVPrintUIModuleUnload", true},
      {"ZAVPrintUIModuleName", true},
      // The implementation object is the dialog's own.
      {"_ZNK14ZAVPrintDialog17GetImplementationEv", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.symbol);
    EXPECT_EQ(dlsym(library, row.symbol) != nullptr, row.exported);
  }
  // The shared notification instances are reached through their panels' getters:
  // their own getters (plain functions of no argument) are not found.
#define ZAV_GETTER(Class) "Get" #Class "Instance",
  for (std::string getter : {ZAV_PRINT_MODIFY_NOTIFICATIONS(ZAV_GETTER)}) {
    std::string mangled = "_Z" + std::to_string(getter.size()) + getter + "v";
    SCOPED_TRACE(mangled);
    EXPECT_EQ(dlsym(library, mangled.c_str()), nullptr);
  }
#undef ZAV_GETTER
  dlclose(library);
}

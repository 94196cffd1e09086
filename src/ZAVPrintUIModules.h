#pragma once
// The library's modules and their load-time work (Load.cpp). Each module has one
// load function and one unload function; the library runs the loads in a fixed order
// when it is loaded and the unloads in the reverse order when it is unloaded.
//
// Tests rerun one module's load and unload through the functions below, for example
// around a message catalog they prepared, since labels and class-wide values are
// built from it at load. The shared library does not export them: the tests link
// the library's objects (src/CMakeLists.txt). A module unloaded by a test is loaded
// again by the class-state reset, so the next test starts from the load-time state.

// The name of the module at that position of the load order (from 0), or null past the end.
const char* ZAVPrintUIModuleName(int index);
// Runs the module's load: 1, or 0 when no module has that name or it is loaded already.
int ZAVPrintUIModuleLoad(const char* name);
// Runs the module's unload: 1, or 0 when no module has that name or it is not loaded.
int ZAVPrintUIModuleUnload(const char* name);

#pragma once
// Symbols are hidden by default; exported classes and functions carry ZAV_EXPORT.
#define ZAV_EXPORT __attribute__((visibility("default")))
#define ZAV_EXTERN_C extern "C" ZAV_EXPORT
// A member of an exported class kept inside its library (one that takes a type the
// library does not export).
#define ZAV_HIDDEN __attribute__((visibility("hidden")))

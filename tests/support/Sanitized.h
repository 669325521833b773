// MARVIK_SANITIZED is defined when the build runs under AddressSanitizer
// (GCC says so with __SANITIZE_ADDRESS__, Clang through __has_feature), for
// tests that must take less work or memory limits there.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define MARVIK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MARVIK_SANITIZED 1
#endif
#endif

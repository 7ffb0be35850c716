// QB_ADDRESS_SANITIZER is defined in a build under the address sanitizer (GCC and clang say so in
// different ways). Such a process reserves terabytes of shadow memory before main and keeps books
// of every allocation, so limits on its memory must take that into account.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define QB_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QB_ADDRESS_SANITIZER 1
#endif
#endif

// Linux calls that Emscripten's C library lacks, included into every web build source.
// renameat2 says it is not supported, so callers take their portable path (AsideFile
// checks that the target is free, then renames: the page has a single thread).
#pragma once
#include <cerrno>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
inline int renameat2(int, const char*, int, const char*, unsigned int) {
    errno = ENOSYS;
    return -1;
}
#endif

// The few POSIX names that MinGW's C runtime spells differently, for the
// code that still opens files by descriptor itself (the fleet log). Read
// before every C++ file of the Windows build.
#pragma once

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

// Not inherited by child processes, and bytes as they are (no CRLF).
#ifndef O_CLOEXEC
#define O_CLOEXEC (_O_NOINHERIT | _O_BINARY)
#endif

#ifdef __cplusplus
inline int fsync(int fd) { return _commit(fd); }
#endif
#endif

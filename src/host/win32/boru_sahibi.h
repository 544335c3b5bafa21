#pragma once
// Whose program is at the other end of a named pipe. Pipe names are one namespace for all users of
// the machine: another user could make the pipe a later start looks for before the player does.
#ifdef _WIN32

namespace Win32 {

// Whether the server end of the connected pipe `boru` (a client's pipe handle) is a process of the
// user running this one. False when it is another user's, or when that cannot be read.
bool boruSahibiBiz(void *boru);

} // namespace Win32

#endif

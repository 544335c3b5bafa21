#pragma once
#ifdef _WIN32

namespace Win32 {

// A GUI program has no console. Started from a command prompt, it writes to that prompt; under a
// debugger it gets a console of its own; started by double-click it stays without one.
void konsolaBaglan();

// COM for this thread as a single-threaded apartment, for the lifetime of the object.
class ComOturumu
{
public:
    ComOturumu();
    ~ComOturumu();
    ComOturumu(const ComOturumu &) = delete;
    ComOturumu &operator=(const ComOturumu &) = delete;

private:
    bool _acik = false;
};

} // namespace Win32

#endif

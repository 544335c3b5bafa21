/*
 * Calls the platform's heap-trimming and huge-page controls; on other platforms each function does
 * nothing.
 */
#include "bellek.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#elif defined(_WIN32)
#include <malloc.h>
#endif

void bosBellegiIadeEt()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#elif defined(_WIN32)
    _heapmin();
#endif
}

void buyukSayfalariBirak()
{
#if defined(__linux__)
    // The static initialiser makes the prctl call only once per process.
    static const bool birakildi = prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) == 0;
    (void)birakildi;
#endif
}

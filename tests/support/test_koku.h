#pragma once

#include "kok.h"

// The composition root of the running test: made on first use, with its store in a folder of its
// own, and destroyed when the test ends (after its fixture), so nothing one test sets reaches the
// next. Engines a test makes get it with testKoku().motoraBagla(&motor).
Kok &testKoku();

// Ends the running test's root now (the test program's listener calls it at every test's end).
void testKokunuBitir();

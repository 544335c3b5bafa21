#pragma once

// Hands the heap's free pages back to the system. After a big account's lists are read, the
// allocator keeps the memory of the answers and parser buffers freed meanwhile; without this the
// player's resident size stays near its peak for the whole run.
void bosBellegiIadeEt();

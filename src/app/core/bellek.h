#pragma once

// Hands the heap's free pages back to the system. After a big account's lists are read, the
// allocator keeps the memory of the answers and parser buffers freed meanwhile; without this the
// player's resident size stays near its peak for the whole run.
void bosBellegiIadeEt();

// From now on the process takes its memory in 4 kB pages again. The launcher (Linux) has the
// allocator ask for 2 MB pages where the system grants them: far fewer page faults while the window,
// the catalogue and a big account's lists are made, but a player that keeps them spends more (a live
// channel in full view, one alternating pair each: 19.0-20.2 s of CPU per 20 s, against 18.1-18.7 s
// without them), so the first player turns them off. Pages already taken stay as they are.
void buyukSayfalariBirak();

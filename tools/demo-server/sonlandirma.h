#pragma once

// Ends the event loop cleanly on SIGTERM and SIGINT (a self-pipe wakes the loop; nothing runs inside
// the signal handler but a write). Also ignores SIGPIPE: stdout may be a pipe that is closed early.
void sonlandirmayiYakala();

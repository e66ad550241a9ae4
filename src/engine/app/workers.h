// Work handed off the main thread. Where the machine has threads, each piece runs on a thread of its own. Where it
// has none, as in a browser without shared memory, a piece waits for the main loop, which runs it at the start of the
// next frame: the same hand-over, a frame later.
#pragma once

#include <future>
#include <thread>

namespace korva::Workers {

// A thread to join, or none when the work waits for the main loop.
std::thread Start(std::packaged_task<void()> work);
// Runs what waits. For App, and for whoever must see all work done.
void RunWaiting();

}  // namespace korva::Workers

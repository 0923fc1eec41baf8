#pragma once
// Two heaps for all the threads: the main thread's and one the others share. glibc gives
// each thread that allocates an arena of its own (up to eight per core), and an arena
// outlives its thread with whatever is still in it: the start-up workers' (scene, fonts,
// driver warm-up) stayed resident, part-empty, for the whole run. Shared, later threads
// reuse that room: 1.5-2.5 MB less at the peak in a window. One arena for all saved 3 MB,
// but the start-up workers then wait on each other's allocations (the first frame 6-13 ms
// later on two cores, in three rounds of four); two cost nothing measurable there, or in
// the frame.
namespace eng {

/// Call first thing in main, before any thread starts. Does nothing without glibc.
void shareMallocArenas();

/// Hands the free pages inside every arena back to the system. Freed memory otherwise
/// stays resident until the arena's top is free: the start-up's transients (the driver
/// warm-up's context, the workers' scratch) sat under the live data for the whole run.
/// Does nothing without glibc.
void returnFreeMemory();

} // namespace eng

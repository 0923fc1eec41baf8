#pragma once
// One heap for every thread. glibc gives each thread that allocates an arena of its own
// (up to eight per core), and an arena outlives its thread with whatever is still in it:
// the start-up workers' (scene, fonts, driver warm-up) stay resident, part-empty, for the
// whole run. Sharing one arena lets later allocations reuse that room: 3-4 MB less in a
// window, with no frame-time cost measured (the threads that draw allocate little).
namespace eng {

/// Call first thing in main, before any thread starts. Does nothing without glibc.
void shareMallocArenas();

} // namespace eng

#pragma once
// The GL driver's modules (Mesa's "*_dri.so") among those loaded, and keeping them loaded.
#include <array>
#include <cstddef>
#include <string_view>

struct dl_phdr_info;

namespace eng {

/// Names of loaded driver modules, in fixed storage: they are gathered while the loader's
/// lock is held, where nothing may allocate (an allocator that walks the stack, such as a
/// heap profiler's, takes that lock too: another thread inside it and this one would wait
/// on each other for good).
struct DriverModuleNames {
    static constexpr std::size_t kMax = 8, kLength = 512;
    std::array<std::array<char, kLength>, kMax> names{};
    std::size_t count = 0;
    [[nodiscard]] std::string_view at(std::size_t i) const { return names[i].data(); }
};

/// A dl_iterate_phdr callback adding the module to the DriverModuleNames at `names` when it
/// is a driver module whose name fits (the rest are left out). Allocates nothing.
int noteDriverModule(dl_phdr_info* info, std::size_t size, void* names);

/// Keeps every GL driver module loaded to the end of the process. Ending the last display
/// that uses one unloads it, throwing away its compiled state when a window comes later,
/// and leaves the state it keeps in its globals with nothing pointing at it (a leak checker
/// reports it as lost, from a module no longer there). The names are gathered first: dlopen
/// inside the walk over loaded modules would take the loader's locks in the opposite order
/// to another thread's dlopen.
void keepDriverLoaded();

} // namespace eng

/*
 * Keeps loaded driver modules in memory in two passes: a walk over the modules copies the matching
 * names, and only after it ends are they opened.
 */
#include "engine/platform/DriverModules.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace eng {

int noteDriverModule(dl_phdr_info* info, std::size_t, void* out) {
    auto& found = *static_cast<DriverModuleNames*>(out);
    const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
    // The longest name that fits has 511 characters, leaving one byte for the terminator.
    // Returning 0 lets the walk go on.
    if (found.count == DriverModuleNames::kMax || name.size() >= DriverModuleNames::kLength ||
        !name.ends_with("_dri.so"))
        return 0;
    std::memcpy(found.names[found.count].data(), name.data(), name.size());
    found.names[found.count][name.size()] = '\0';
    ++found.count;
    return 0;
}

void keepDriverLoaded() {
    DriverModuleNames found;
    dl_iterate_phdr(noteDriverModule, &found);
    // RTLD_NOLOAD loads nothing new, and RTLD_NODELETE makes the module stay.
    for (std::size_t i = 0; i < found.count; ++i)
        dlopen(found.names[i].data(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace eng

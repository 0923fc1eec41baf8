#include "engine/platform/DriverModules.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace eng {

int noteDriverModule(dl_phdr_info* info, std::size_t, void* out) {
    auto& found = *static_cast<DriverModuleNames*>(out);
    const char* name = info->dlpi_name ? info->dlpi_name : "";
    const std::size_t length = std::strlen(name);
    const std::string_view suffix = "_dri.so";
    if (found.count == DriverModuleNames::kMax || length >= DriverModuleNames::kLength || length < suffix.size() ||
        std::string_view(name + length - suffix.size()) != suffix)
        return 0;
    std::memcpy(found.names[found.count].data(), name, length + 1);
    ++found.count;
    return 0;
}

void keepDriverLoaded() {
    DriverModuleNames found;
    dl_iterate_phdr(noteDriverModule, &found);
    for (std::size_t i = 0; i < found.count; ++i)
        dlopen(found.names[i].data(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace eng

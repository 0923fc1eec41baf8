// The driver modules are picked out of the loader's list without allocating, so the names
// live in fixed storage: what fits is kept, what does not is left out rather than cut.
#include <link.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/DriverModules.h"

namespace {

eng::DriverModuleNames walk(const std::vector<std::string>& modules) {
    eng::DriverModuleNames found;
    for (const std::string& m : modules) {
        dl_phdr_info info{};
        info.dlpi_name = m.c_str();
        eng::noteDriverModule(&info, sizeof info, &found);
    }
    return found;
}

TEST(DriverModules, OnlyDriverModulesThatFitAreNoted) {
    const std::string tooLong = "/" + std::string(eng::DriverModuleNames::kLength, 'x') + "_dri.so";
    const eng::DriverModuleNames found = walk({"", "/usr/lib/x86_64-linux-gnu/libGLX_mesa.so.0", tooLong,
                                               "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "_dri.so.1",
                                               "/usr/lib/x86_64-linux-gnu/dri/zink_dri.so"});
    ASSERT_EQ(found.count, 2u);
    EXPECT_EQ(found.at(0), "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so");
    EXPECT_EQ(found.at(1), "/usr/lib/x86_64-linux-gnu/dri/zink_dri.so");
}

TEST(DriverModules, ModulesPastTheCapacityAreLeftOut) {
    std::vector<std::string> modules;
    for (std::size_t i = 0; i < eng::DriverModuleNames::kMax + 3; ++i) modules.push_back("/dri/d" + std::to_string(i) + "_dri.so");
    const eng::DriverModuleNames found = walk(modules);
    ASSERT_EQ(found.count, eng::DriverModuleNames::kMax);
    EXPECT_EQ(found.at(found.count - 1), "/dri/d" + std::to_string(eng::DriverModuleNames::kMax - 1) + "_dri.so");
}

} // namespace

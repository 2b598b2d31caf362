// The install id: made once per data folder and kept there, a damaged file replaced by a new id,
// and no two installs alike.
#include "engine/platform/device_info.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_data_folder.h"

namespace {

using eng::DeviceInfo;

TEST(DeviceInfoTest, TheInstallIdIsMadeOnceAndKeptInTheDataFolder) {
    std::string first;
    {
        testing_support::TempDataFolder folder;
        first = DeviceInfo::InstallId();
        EXPECT_TRUE(DeviceInfo::IsInstallId(first));
        EXPECT_EQ(folder.files().ReadText(DeviceInfo::kInstallIdFile), first + "\n");
        EXPECT_EQ(DeviceInfo::InstallId(), first);

        for (const char* damaged : {"", "not an id\n", "0123456789ABCDEF0123456789ABCDEF\n"}) {
            folder.files().WriteText(DeviceInfo::kInstallIdFile, damaged);
            const std::string renewed = DeviceInfo::InstallId();
            EXPECT_TRUE(DeviceInfo::IsInstallId(renewed)) << damaged;
            EXPECT_EQ(DeviceInfo::InstallId(), renewed) << damaged;
        }
    }
    testing_support::TempDataFolder other;
    EXPECT_NE(DeviceInfo::InstallId(), first);
}

}  // namespace

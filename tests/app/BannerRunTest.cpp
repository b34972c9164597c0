#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/VelmoraProcess.h"

using app_tests::linesWith;
using app_tests::runVelmora;

namespace {

TEST(BannerRun, ThePlainStartAsksForTheBannerOnceAndItComesUpWhenLoaded) {
    // A player who taps accept on the consent form; the cold-start app-open ad holds the game
    // for a while before the game scene asks for the banner.
    app_tests::TempFolder data;
    const auto input = data.path() / "tap.json";
    std::ofstream(input) << R"({"taps": [{"t": 1.0, "tap": "ConsentAcceptButton"}]})";
    const auto r = runVelmora({"--headless", "--seconds", "12", "--trace", "-", "--data-dir", data.path().string(),
                               "--input", input.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = r.outLines();
    EXPECT_EQ(linesWith(lines, {R"("event":"ShowBannerAd")", R"("type":"BANNER")"}), 1);
    EXPECT_EQ(linesWith(lines, {R"("event":"sdk")", R"("call":"CreateBanner")", R"("adaptive":true)"}), 1);
    EXPECT_EQ(linesWith(lines, {R"("event":"sdk")", R"("callback":"BannerDisplayed")"}), 1);
}

}  // namespace

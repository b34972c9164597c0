/*
 * Checks that web addresses are told apart from other strings before opening, and that the
 * reported memory size can be replaced.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"

TEST(Application, OnlyWebAddressesAreOpened) {
    // The scheme may be in capitals, but a line break inside an otherwise valid address is enough
    // to refuse it.
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"https://example.org/rate", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-h", false},
        {"https://x.org/\n--help", false},
        {"market://details?id=x", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Application::isWebUrl(c.url), c.web) << c.url;
    engine::Application app;
    EXPECT_FALSE(app.openUrl("file:///etc/passwd"));
}

TEST(Application, SystemMemoryCanBeOverridden) {
    engine::Application app;
    EXPECT_GT(app.systemMemoryMB(), 0);
    app.overrideSystemMemoryMB(2999);
    EXPECT_EQ(app.systemMemoryMB(), 2999);
}

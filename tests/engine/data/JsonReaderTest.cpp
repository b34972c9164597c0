/*
 * Feeds faulty text, undisplayable bytes and a folder to the JSON reader and checks the error that
 * comes out. A helper turns the thrown error into a return value, so that the tests can compare
 * its file, field, reason and full message one by one.
 */
#include "engine/data/JsonReader.h"

#include <gtest/gtest.h>

#include "engine/data/PrintableText.h"
#include "support/TempFolder.h"

using engine::AssetError;
using engine::JsonReader;

namespace {

// The fault may surface while the text is parsed or while "n" is read as an integer; both land in
// the same catch. If nothing is thrown, the test is marked failed and a blank error is returned so
// that the remaining cases still run.
AssetError parseError(const std::string& text) {
    try {
        JsonReader(JsonReader::parseText(text, "data.json"), "data.json").integer("n");
    } catch (const AssetError& e) {
        return e;
    }
    ADD_FAILURE() << "accepted: " << text;
    return AssetError("", "", "");
}

// Every fault in the text comes out as this reader's own error: the file, the field where the
// parse stopped and a reason, never the JSON library's exception.
TEST(JsonReader, FaultsInTheTextNameFileFieldAndReason) {
    // The field is a path to the spot where reading stopped. In the fourth text the comma after 2
    // promises a third element, hence "b[2]"; in the fifth the fault lies between two members, so
    // the path is empty. 2147483648 is one more than a signed 32-bit integer can hold.
    const struct {
        const char* text;
        const char* field;
        const char* reason;
    } cases[] = {
        {R"({"a": [1, {"b": 1e400}]})", "a[1].b", "number out of range"},
        {R"({"a": {"b": [[0, 1], [2, -1e400]]}})", "a.b[1][1]", "number out of range"},
        {"1e400", "", "number out of range"},
        {R"({"a": 1, "b": [1, 2,)", "b[2]", "not valid JSON"},
        {R"({"a": 1 "b": 2})", "", "not valid JSON"},
        {R"({"n": 18446744073709551615})", "n", "whole number out of range"},
        {R"({"n": 2147483648})", "n", "whole number out of range"},
    };
    for (const auto& c : cases) {
        const AssetError e = parseError(c.text);
        EXPECT_EQ(e.file(), "data.json") << c.text;
        EXPECT_EQ(e.field(), c.field) << c.text;
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("json.exception"), std::string::npos) << e.what();
    }
}

TEST(JsonReader, BytesThatAreNotTextAreEscapedInTheMessage) {
    const AssetError e = parseError("{\"n\": \"caf\xc3\xa9 \xff\"}");
    EXPECT_EQ(e.field(), "n");
    const std::string message = e.what();
    EXPECT_EQ(message.find('\xff'), std::string::npos) << message;
    EXPECT_NE(message.find("\\xff"), std::string::npos) << message;
    // A control byte in the file name is escaped too, and an empty field drops out of the message.
    EXPECT_STREQ(AssetError("f\x1b.json", "", "bad").what(), "f\\x1b.json: bad");

    struct Case {
        std::string raw, shown;
    };
    // Well-formed multi-byte characters pass unchanged. Stray bytes, overlong forms, sequences cut
    // short, surrogates and control characters are escaped byte by byte.
    for (const Case& c : {Case{"caf\xc3\xa9", "caf\xc3\xa9"}, Case{"\xe2\x82\xac 5", "\xe2\x82\xac 5"},
                          Case{"a\xff", "a\\xff"}, Case{"\xc0\xaf", "\\xc0\\xaf"}, Case{"\xe2\x82", "\\xe2\\x82"},
                          Case{"\xed\xa0\x80", "\\xed\\xa0\\x80"}, Case{"tab\there", "tab\\x09here"}})
        EXPECT_EQ(engine::printableText(c.raw), c.shown) << c.shown;
}

TEST(JsonReader, AFolderWhereAFileShouldBeIsCalledOne) {
    testing_support::TempFolder dir;
    try {
        JsonReader::parseFile(dir.path());
        ADD_FAILURE() << "a folder was read";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.reason(), "is a folder, not a file");
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "engine/platform/json_tape.h"
#include "support/log_capture.h"

using namespace eng;

namespace {

enum class Kind { A = 0, B = 1, C = 7 };

struct Leaf {
    int n = 1;
    std::string s = "leaf";
    template <class V> void visit(V& v) {
        v("n", n);
        v("s", s);
    }
    bool operator==(const Leaf&) const = default;
};

struct Sample {
    bool flag = false;
    int count = 3;
    float ratio = 0.1f;
    std::string name;
    Kind kind = Kind::A;
    Leaf leaf;
    std::vector<Leaf> leaves;
    std::vector<int> numbers;
    std::vector<std::uint8_t> bytes;
    StringDict<Leaf> dict;
    Vec3 pos;
    template <class V> void visit(V& v) {
        v("flag", flag);
        v("count", count);
        v("ratio", ratio);
        v("name", name);
        v("kind", kind);
        v("leaf", leaf);
        v("leaves", leaves);
        v("numbers", numbers);
        v("bytes", bytes);
        v("dict", dict);
        v("pos", pos);
    }
};

struct NotFinite {
    float a = std::numeric_limits<float>::quiet_NaN();
    float b = std::numeric_limits<float>::infinity();
    template <class V> void visit(V& v) {
        v("a", a);
        v("b", b);
    }
};

// The writer goes straight from the record to text; the tree's text is the reference.
TEST(Json, WrittenTextIsTheTextOfTheTree) {
    Sample s;
    s.flag = true;
    s.count = -2147483647 - 1;
    s.ratio = 1e-7f;
    s.kind = Kind::B;
    s.leaves = {Leaf{2, "x"}, Leaf{-3, ""}};
    s.numbers = {0, -1, 2147483647};
    s.bytes = {0, 1, 127, 128, 255};
    s.dict.Set("k\u00e9y", Leaf{5, "tab\there"});
    s.pos = {-0.0f, 3.25f, 1e30f};
    const std::string names[] = {"",
                                 "plain",
                                 "quote\" and \\ back",
                                 "line\nend\r\x01\x1f\x7f",
                                 "caf\xc3\xa9 \xe2\x82\xac",
                                 "broken \xc3 utf-8 \xff",
                                 "a/b"};
    for (const std::string& name : names) {
        s.name = name;
        s.leaf.s = name;
        EXPECT_EQ(json::Write(s), json::Dump(json::ToJson(s)) + "\n") << name;
    }
    testing_support::LogCapture quiet;
    EXPECT_EQ(json::Write(NotFinite{}), json::Dump(json::ToJson(NotFinite{})) + "\n");
}

// Byte lists go out by a table of texts: every value, and the lists with no comma or none at all.
TEST(Json, WrittenByteListsAreTheTreesForEveryValue) {
    std::vector<std::uint8_t> every(256);
    for (int b = 0; b < 256; ++b) every[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(255 - b);
    const std::vector<std::uint8_t> cases[] = {{}, {0}, {255}, {9, 10}, {99, 100, 0}, every};
    Sample s;
    for (const std::vector<std::uint8_t>& bytes : cases) {
        s.bytes = bytes;
        EXPECT_EQ(json::Write(s), json::Dump(json::ToJson(s)) + "\n") << bytes.size();
    }
}

// A key goes out from its literal: one that needs escapes, or is empty, as the tree writes it too.
struct OddKeys {
    int quote = 1, accent = 2, empty = 3;
    template <class V> void visit(V& v) {
        v("quo\"te\\", quote);
        v("caf\xc3\xa9", accent);
        v("", empty);
    }
};

TEST(Json, WrittenKeysAreTheTreesEvenWithEscapes) {
    EXPECT_EQ(json::Write(OddKeys{}), json::Dump(json::ToJson(OddKeys{})) + "\n");
    EXPECT_EQ(json::Write(OddKeys{}), "{\"quo\\\"te\\\\\":1,\"caf\xc3\xa9\":2,\"\":3}\n");
}

// Every width of number goes out through its own conversion: each edge, and floats of every
// text form (with and without a '.' or an exponent), as the tree writes them.
struct Numbers {
    std::int64_t wide = 0;
    std::uint64_t unsignedWide = 0;
    std::int16_t narrow = 0;
    std::uint8_t byte = 0;
    float f = 0;
    double d = 0;
    template <class V> void visit(V& v) {
        v("wide", wide);
        v("unsignedWide", unsignedWide);
        v("narrow", narrow);
        v("byte", byte);
        v("f", f);
        v("d", d);
    }
};

TEST(Json, WrittenNumbersAreTheTreesAtEveryEdge) {
    const Numbers cases[] = {
        {},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(),
         std::numeric_limits<std::int16_t>::min(), 255, -0.0f, -0.0},
        {std::numeric_limits<std::int64_t>::max(), 1, std::numeric_limits<std::int16_t>::max(), 1, 1e-7f, 1e300},
        {-1, 10, -1, 9, 123456789.0f, 0.1},
        {9, 99, 100, 100, 3e38f, 5e-324},
        {0, 0, 0, 0, 1e21f, 123456789012345678.0},
        {0, 0, 0, 0, std::numeric_limits<float>::max(), -std::numeric_limits<double>::max()},
    };
    for (const Numbers& n : cases)
        EXPECT_EQ(json::Write(n), json::Dump(json::ToJson(n)) + "\n") << json::Dump(json::ToJson(n));
}

// A record far bigger than a piece reaches the sink in order, in pieces of about the piece size,
// and the pieces make the text Write makes; a sink that refuses one hears of nothing more.
TEST(Json, WrittenInPiecesTheTextIsWriteText) {
    Sample s;
    s.bytes.assign(5 * json::TextOut::kPiece / 3, 200);  // about four bytes of text each
    for (int i = 0; i < 2000; ++i) s.dict.Set("key" + std::to_string(i), Leaf{i, std::string(40, 'x')});
    const std::string whole = json::Write(s);
    std::vector<std::string> pieces;
    ASSERT_TRUE(json::WriteTo(s, [&](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    }));
    std::string joined;
    for (const std::string& piece : pieces) joined += piece;
    EXPECT_EQ(joined, whole);
    ASSERT_GT(pieces.size(), 6u);
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        EXPECT_GE(pieces[i].size(), json::TextOut::kPiece) << i;
        EXPECT_LT(pieces[i].size(), json::TextOut::kPiece + 100) << i;
    }

    int calls = 0;
    EXPECT_FALSE(json::WriteTo(s, [&](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

TEST(Json, WritesFieldsInDeclarationOrderCompactWithOneLineEnd) {
    Sample s;
    s.flag = true;
    s.name = "a\"b";
    s.kind = Kind::C;
    s.leaves = {Leaf{2, "x"}};
    s.numbers = {1, 2};
    s.bytes = {0, 255};
    s.dict.Set("k2", Leaf{5, "five"});
    s.dict.Set("k1", Leaf{6, "six"});
    s.pos = {1.5f, 0, -2};
    EXPECT_EQ(json::Write(s),
              "{\"flag\":true,\"count\":3,\"ratio\":0.1,\"name\":\"a\\\"b\",\"kind\":7,"
              "\"leaf\":{\"n\":1,\"s\":\"leaf\"},\"leaves\":[{\"n\":2,\"s\":\"x\"}],\"numbers\":[1,2],"
              "\"bytes\":[0,255],\"dict\":{\"_keys\":[\"k2\",\"k1\"],\"_values\":[{\"n\":5,\"s\":\"five\"},"
              "{\"n\":6,\"s\":\"six\"}]},\"pos\":{\"x\":1.5,\"y\":0.0,\"z\":-2.0}}\n");
}

TEST(Json, RoundTripGivesTheSameRecordAndText) {
    Sample s;
    s.count = -42;
    s.ratio = 1.0f / 3.0f;
    s.name = "Ünïcode ✓";
    s.kind = Kind::B;
    s.leaves = {Leaf{2, "x"}, Leaf{3, ""}};
    s.bytes = {1, 2, 3};
    s.dict.Set("RES_1_0_2", Leaf{9, "nine"});
    s.pos = {0.3f, 12345.678f, -1e-7f};
    std::string text = json::Write(s);
    Sample back;
    back.numbers = {99};
    ASSERT_TRUE(json::ReadOverwrite(text, back));
    EXPECT_EQ(back.count, -42);
    EXPECT_EQ(back.ratio, s.ratio);  // exact: shortest round-trip text
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(back.kind, Kind::B);
    EXPECT_EQ(back.leaves, s.leaves);
    EXPECT_TRUE(back.numbers.empty());
    EXPECT_EQ(back.bytes, s.bytes);
    EXPECT_EQ(back.dict, s.dict);
    EXPECT_EQ(back.pos, s.pos);
    EXPECT_EQ(json::Write(back), text);
}

TEST(Json, OverwriteReadsOnlyPresentKeysAndToleratesKinds) {
    Sample s;
    s.name = "kept";
    s.leaf.s = "kept too";
    testing_support::LogCapture log;
    ASSERT_TRUE(json::ReadOverwrite(R"({"count":7.9,"ratio":2,"unknown":{"deep":[1]},"leaf":{"n":4},"kind":1})", s));
    EXPECT_EQ(s.count, 7);  // a float where an int is expected, toward zero
    EXPECT_FLOAT_EQ(s.ratio, 2.0f);
    EXPECT_EQ(s.name, "kept");
    EXPECT_EQ(s.leaf.n, 4);
    EXPECT_EQ(s.leaf.s, "kept too");  // nested records are overwritten, not replaced
    EXPECT_EQ(s.kind, Kind::B);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Json, WrongKindsAreSkippedAndCountedNotThrown) {
    Sample s;
    testing_support::LogCapture log;
    json::ReadStatus st =
        json::ReadOverwrite(R"({"count":"x","name":5,"leaves":{},"dict":{"_keys":["a","b"],"_values":[{"n":1}]}})", s);
    EXPECT_TRUE(st.ok);
    EXPECT_EQ(st.mismatches, 4);
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.name, "");
    ASSERT_EQ(s.dict.size(), 1u);  // the pairs that line up are kept
    EXPECT_EQ(s.dict.Find("a")->n, 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Json, DamagedTextIsReportedAndLeavesTheRecord) {
    const char* damaged[] = {"", "{", "{\"count\":", "not json", "[1,2]", "{\"count\":1}garbage", "\xff\xfe"};
    for (const char* text : damaged) {
        Sample s;
        s.count = 11;
        json::ReadStatus st = json::ReadOverwrite(text, s);
        EXPECT_FALSE(st.ok) << text;
        EXPECT_FALSE(st.error.empty()) << text;
        EXPECT_EQ(s.count, 11) << text;
    }
}

// The nesting bound: up to it a text reads, one level more is refused before any tree is built,
// and brackets inside strings are text, not nesting.
TEST(Json, NestingDeeperThanTheBoundIsRefused) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {"{\"count\":1,\"x\":" + nested(json::kMaxDepth - 1) + "}", true},
        {"{\"count\":1,\"x\":" + nested(json::kMaxDepth) + "}", false},
        {"{\"count\":1,\"x\":" + nested(200000) + "}", false},
        {"{\"count\":1,\"name\":\"" + std::string(2000, '[') + "\\\"{\"}", true},
        {std::string(300000, '{'), false},
    };
    for (const Case& c : cases) {
        Sample s;
        json::ReadStatus st = json::ReadOverwrite(c.text, s);
        EXPECT_EQ(st.ok, c.ok) << c.text.substr(0, 40);
        EXPECT_EQ(s.count, c.ok ? 1 : 3) << c.text.substr(0, 40);
        if (!c.ok) {
            EXPECT_NE(st.error.find("nested deeper"), std::string::npos);
        }
    }
}

TEST(Json, FloatsAreShortestWithADotAndNeverNaN) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.0, "0.0"}, {1.0, "1.0"}, {0.1f, "0.1"}, {0.1, "0.1"}, {-2.5, "-2.5"},
                 {1e20f, "1.0e+20"}, {99999.0, "99999.0"}, {1.0 / 3.0, "0.3333333333333333"},
                 {1e-7f, "1.0e-07"}, {-1.5e-7f, "-1.5e-07"}, {-1e300, "-1.0e+300"}};
    for (const Case& c : cases) EXPECT_EQ(json::FloatText(c.value), c.text) << c.value;

    testing_support::LogCapture log;
    EXPECT_EQ(json::Write(NotFinite{}), "{\"a\":0.0,\"b\":0.0}\n");
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(Json, ResetToDefaultsUsesTheFieldList) {
    Sample s;
    s.count = 100;
    s.leaves = {Leaf{}};
    s.dict.Set("a", Leaf{});
    s.leaf.n = 50;
    json::ResetToDefaults(s);
    EXPECT_EQ(s.count, 3);
    EXPECT_TRUE(s.leaves.empty());
    EXPECT_TRUE(s.dict.empty());
    EXPECT_EQ(s.leaf.n, 1);
}

TEST(Json, IntegersOutOfRangeClamp) {
    Sample s;
    ASSERT_TRUE(json::ReadOverwrite(R"({"count":99999999999})", s));
    EXPECT_EQ(s.count, std::numeric_limits<int>::max());
    ASSERT_TRUE(json::ReadOverwrite(R"({"count":-1e300})", s));
    EXPECT_EQ(s.count, std::numeric_limits<int>::min());
}

// The tape is judged by the tree: the same texts accepted and refused, with the same errors, and
// every record read to the same values. The cases cover the fast path and the texts it leaves to
// the library (a byte order mark, surrogates, numbers past 64 bits, float overflow and underflow,
// a NUL after the value).
TEST(JsonTape, ReadsAndRefusesExactlyWhatTheTreeDoes) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // An object of `members` keys besides "count", with the first key again at its end if `repeat`.
    auto many = [](int members, bool repeat) {
        std::string text = "{\"count\":2";
        for (int i = 0; i < members; ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
        return text + (repeat ? ",\"count\":9}" : "}");
    };
    std::vector<std::string> texts = {
        R"({"flag":true,"count":-4,"ratio":1.5e-3,"name":"a\"b\\c\/\n\t\b\f\r\u00e9\u20ac\u0001","kind":7,)"
        R"("leaf":{"n":2,"s":"x"},"leaves":[{"n":1},{}],"numbers":[0,-0,18446744073709551615,-9223372036854775808],)"
        R"("bytes":[1,255,256,-1,2.7],"dict":{"_keys":["k","é"],"_values":[{"n":9},{"s":"€"}]},"pos":{"x":1,"y":2.5,"z":-3E2}})",
        " \t\r\n[1, 2.0, \"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\", null, true, false, {}, []] ",
        "\"text\"", "0", "-0.0", "1e-400", "18446744073709551616", "-9223372036854775809", "1E400",
        "\xEF\xBB\xBF{\"count\":2}", R"({"name":"\ud83d\ude00"})", R"({"name":"\ud83d"})", R"({"name":"\ude00"})",
        R"({"count":1,"count":2})", R"({"count":1,"count":"x"})", R"({"leaf":{"n":5},"leaf":{"s":"y"}})",
        R"({"dict":{"_values":[{"n":3}],"_keys":["a","b"]}})", R"({"flag":1,"kind":2.9,"name":null,"count":true})",
        std::string("{\"count\":5}\0tail", 16), "{\"count\":1,\"x\":" + nested(json::kMaxDepth - 1) + "}",
        "{\"count\":1,\"x\":" + nested(json::kMaxDepth) + "}", "{\"x\":" + nested(200000) + "}",
        R"({"pos":{"z":1,"x":2},"name":"z","count":4,"flag":true,"leaf":{"s":"q","n":5,"s":"r"},"count":6})",
        R"({"numbers":[9999999999999999999,1234567890123456789,-9223372036854775807,-1234567890123456789,-0]})",
        "{\"name\":\"abcdefghijklmnop\\\"qrstuvwxyz0123456789\xc3\xa9\\u00e9 and a tail of text\"}",
        many(20, false), many(20, true), many(5, true), "\"abcdefghij\x01\"", "\"abcdefghij\xff\"",
        "", "{", "{\"count\":", "not json", "{\"count\":1}garbage", "\xff\xfe", "[1,]", "{,}", "{\"a\":1,}", "01",
        "1.", ".5", "-", "1e", "tru", "nul", "\"\x01\"", "\"\xc0\x80\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"",
        "\"\xe2\x82\"", "\"abc", R"("\x")", R"("\u12")", "{\"a\" 1}", "[1 2]", "/*c*/1", "[1]]", "{}}",
    };
    // Long strings are looked at many bytes at a time: what ends a plain run, at every place in
    // and around such a look.
    for (const std::string stop : {"\\\"", "\\u00e9", "\xc3\xa9", "\x01", "\xff", "\x7f", "\""})
        for (std::size_t at = 0; at <= 34; ++at)
            texts.push_back("{\"name\":\"" + std::string(at, 'a') + stop + std::string(40 - at, 'b') + "\"}");
    testing_support::LogCapture log;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        Json tree;
        const json::ReadStatus byTree = json::Parse(text, tree);
        json::Tape fast, slow;
        const json::ReadStatus byTape = fast.Parse(text);
        const json::ReadStatus byLibrary = slow.ParseByLibrary(text);
        EXPECT_EQ(byTape.ok, byTree.ok);
        EXPECT_EQ(byTape.error, byTree.error);
        EXPECT_EQ(byLibrary.error, byTree.error);
        if (!byTree.ok) {
            EXPECT_TRUE(fast.empty());
            continue;
        }
        EXPECT_TRUE(fast == slow);
        Sample fromTree, fromTape;
        const json::ReadStatus a = json::Overwrite(tree, fromTree), b = json::Overwrite(fast, fromTape);
        EXPECT_EQ(a.ok, b.ok);
        EXPECT_EQ(a.error, b.error);
        EXPECT_EQ(a.mismatches, b.mismatches);
        EXPECT_EQ(json::Write(fromTape), json::Write(fromTree));
        EXPECT_EQ(json::KnownKeys<Sample>(fast), json::KnownKeys<Sample>(tree));
    }
}

}  // namespace

// Client messages read with every limit; host messages as a client reads them.
#include <gtest/gtest.h>

#include "net/limits.h"
#include "net/message.h"

namespace tw::net {
namespace {

using nlohmann::json;

// A token or a nonce is exactly 32 hexadecimal digits in lower case. The table of bad frames has
// the same token in capitals, and shorter ones.
constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

// False for the two results of parsing that are not messages and so cannot be encoded. The type
// must be given without const or reference, since is_same matches exactly.
template <class M>
constexpr bool kIsMessage = !std::is_same_v<M, Why> && !std::is_same_v<M, Oversize>;

std::string describe(const Parsed& p) {
    // The return type is written out because std::visit needs the same one from every alternative,
    // and the literal "oversize" would otherwise give a const char*.
    return std::visit([](const auto& m) -> std::string {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, Why>) return "refused " + std::string(whyText(m));
        else if constexpr (std::is_same_v<M, Oversize>) return "oversize";
        else return "message " + encodeClient(m);
    }, p);
}

// A Hello lists version, code, name, whether it watches, the seat asked for (0 when none is named)
// and the token. The cases show that fields may come in any order, that an empty code can be read,
// and that a code in small letters is raised to capitals. The seq 9007199254740993 is 2^53 + 1,
// which a double would round to 9007199254740992, so it has to be read as an integer.
TEST(Message, ReadsEachClientMessage) {
    const std::pair<std::string, Parsed> cases[] = {
        {R"({"t":"hello","v":1,"code":"ABC234","name":"はなこ","want":"seat"})", Hello{1, "ABC234", "はなこ", false, 0, ""}},
        {R"({"want":"seat","seat":4,"name":"x","code":"","v":1,"t":"hello"})", Hello{1, "", "x", false, 4, ""}},
        {R"({"t":"hello","v":1,"code":"abC2z4","name":"x","want":"seat"})", Hello{1, "ABC2Z4", "x", false, 0, ""}},
        {std::string(R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"seat","token":")") + kToken + "\"}",
         Hello{1, "ABC234", "x", false, 0, kToken}},
        {R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"watch"})", Hello{1, "ABC234", "x", true, 0, ""}},
        {R"({"t":"act","seq":0,"action":"go"})", Act{0, "go"}},
        {R"({"t":"act","seq":9007199254740993,"action":"step 10"})", Act{9007199254740993, "step 10"}},
        {R"({"t":"act","seq":3,"action":"answer event"})", Act{3, "answer event"}},
        {R"({"t":"chat","text":"よろしく \"\\ \n"})", Chat{"よろしく \"\\ \n"}},
        {R"({"t":"bye"})", Bye{}},
        {std::string(R"({"t":"nonce","value":")") + kToken + "\"}", Nonce{kToken}},
        {" \r\n{\"t\" : \"bye\"}\n", Bye{}},
    };
    for (const auto& [frame, want] : cases) {
        const Parsed got = parseClient(frame);
        // Comparing the descriptions makes a failure print the frame as text and not as raw bytes
        // of the variant.
        EXPECT_EQ(describe(got), describe(want)) << frame;
        // What is read writes back to a frame that reads the same.
        std::visit([&](const auto& m) {
            // The condition has to be constexpr: the lambda is compiled for every alternative, and
            // encodeClient takes only messages. What is compared is the value read and not the
            // frame's bytes, as the order of fields, the spaces and the case of the code may
            // differ from what was sent.
            if constexpr (kIsMessage<std::decay_t<decltype(m)>>) {
                EXPECT_EQ(parseClient(encodeClient(m)), got);
            }
        }, got);
    }
}

// Numbers must be JSON integers, so 1.0 and "1" both fail as the version, and a seq of 2^64 - 1
// does not fit a signed 64-bit number. A hello may name a seat or bring a token but not both, and
// one that watches may do neither. An action must match to the byte: small letters, one space,
// boxes 1 to 10 with no leading zero, and no seat number in front, because the connection already
// tells whose action it is.
TEST(Message, RefusesWhatBreaksTheGrammarAsBad) {
    // The fields without their braces and without a name, so that each case below that uses them
    // differs from a good hello in its name alone.
    const std::string hello = R"("t":"hello","v":1,"code":"ABC234","want":"seat")";
    const std::string frames[] = {
        "", "{", "[]", "\"hello\"", "{\"t\":\"hello\"", R"({"t":"hello"} x)", "{'t':'bye'}",
        R"({"t":"bye",})", "{\"t\":\"chat\",\"text\":\"\xff\"}",  // not UTF-8
        R"({})", R"({"t":1})", R"({"t":"Bye"})", R"({"t":"ping"})",
        R"({"t":"bye","x":1})",                                   // a field too many
        "{" + hello + R"(,"name":""})",                           // empty name
        "{" + hello + R"(,"name":"a\tb"})",                       // a control character
        "{" + hello + R"(,"name":"😀"})",                         // no Shift-JIS
        "{" + hello + R"(,"name":")" + std::string(1025, 'a') + "\"}",  // longer than a save holds
        R"({"t":"hello","v":2,"code":"ABC234","name":"x","want":"seat"})",
        R"({"t":"hello","v":"1","code":"ABC234","name":"x","want":"seat"})",
        R"({"t":"hello","v":1.0,"code":"ABC234","name":"x","want":"seat"})",
        R"({"t":"hello","v":1,"code":"ABC2345","name":"x","want":"seat"})",
        R"({"t":"hello","v":1,"code":123456,"name":"x","want":"seat"})",
        R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"play"})",
        R"({"t":"hello","v":1,"code":"ABC234","name":"x"})",
        R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"seat","seat":0})",
        R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"seat","seat":5})",
        R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"seat","seat":"1"})",
        R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"watch","seat":1})",
        std::string(R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"watch","token":")") + kToken + "\"}",
        std::string(R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"seat","seat":1,"token":")") + kToken + "\"}",
        R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"seat","token":"0123456789ABCDEF0123456789ABCDEF"})",
        R"({"t":"hello","v":1,"code":"ABC234","name":"x","want":"seat","token":"abc"})",
        R"({"t":"act","seq":-1,"action":"go"})",
        R"({"t":"act","seq":18446744073709551615,"action":"go"})",
        R"({"t":"act","seq":"0","action":"go"})",
        R"({"t":"act","action":"go"})",
        R"({"t":"act","seq":0,"action":"GO"})",
        R"({"t":"act","seq":0,"action":" go"})",
        R"({"t":"act","seq":0,"action":"step 0"})",
        R"({"t":"act","seq":0,"action":"step 11"})",
        R"({"t":"act","seq":0,"action":"step 05"})",
        R"({"t":"act","seq":0,"action":"step  5"})",
        R"({"t":"act","seq":0,"action":"step"})",
        R"({"t":"act","seq":0,"action":"step random"})",  // the game's own draw, not a seat's
        R"({"t":"act","seq":0,"action":"answer"})",
        R"({"t":"act","seq":0,"action":"answer cash"})",
        R"({"t":"act","seq":0,"action":"1 go"})",
        R"({"t":"act","seq":0,"action":"pause"})",
        R"({"t":"chat","text":""})",
        R"({"t":"chat","text":")" + std::string(kMaxChatBytes + 1, 'a') + "\"}",
        R"({"t":"chat","text":["hi"]})",
        R"({"t":"nonce","value":"0123456789abcdef"})",
        R"({"t":"nonce","value":12})",
    };
    // The frames with too long a name or chat must also come back as bad and not as oversize, so
    // they have to stay within the limit for a whole frame.
    for (const std::string& frame : frames) EXPECT_EQ(describe(parseClient(frame)), "refused bad") << frame;
}

// A name is measured in the bytes it takes in Shift-JIS, the form a save holds. The 512 wide
// characters are 1536 bytes in UTF-8 but 1024 in Shift-JIS, so they fit; a limit on UTF-8 bytes
// would refuse them.
TEST(Message, TheLongestTextsThatFitAreRead) {
    // The text stops inside the name's string, so each case has to add the closing quote and
    // brace.
    const std::string hello = R"({"t":"hello","v":1,"code":"ABC234","want":"seat","name":")";
    EXPECT_TRUE(std::holds_alternative<Hello>(parseClient(hello + std::string(1024, 'a') + "\"}")));
    std::string wide;  // 512 two-byte characters of Shift-JIS: 1024 bytes
    for (int i = 0; i < 512; ++i) wide += "あ";
    EXPECT_TRUE(std::holds_alternative<Hello>(parseClient(hello + wide + "\"}")));
    // One more single-byte letter makes 1025 bytes. A limit that counted characters would see only
    // 513 here and let it through.
    EXPECT_EQ(parseClient(hello + wide + "a\"}"), Parsed(Why::Bad));
    EXPECT_TRUE(std::holds_alternative<Chat>(parseClient(R"({"t":"chat","text":")" + std::string(kMaxChatBytes, 'a') + "\"}")));
}

// JSON allows spaces after the value, so padding changes the size and nothing else. One byte over
// must give Oversize and not Bad, because the table closes the connection for the first and only
// answers the second with a refusal.
TEST(Message, AFrameOver4KiBIsOversizeAndOneAtTheLimitIsRead) {
    const std::string head = R"({"t":"chat","text":"hi"})";
    std::string atLimit = head + std::string(kMaxClientBytes - head.size(), ' ');
    // This pins the limit itself at 4096, since the padding above would follow the constant to any
    // other value.
    ASSERT_EQ(atLimit.size(), 4096u);
    EXPECT_EQ(parseClient(atLimit), Parsed(Chat{"hi"}));
    EXPECT_EQ(parseClient(atLimit + " "), Parsed(Oversize{}));
}

// Objects and arrays count as levels alike, and a plain value inside them adds none: object,
// object, array, object makes 4, and so does a number in four arrays. Text that is too deep comes
// back as a discarded value, with no exception to catch.
TEST(Message, JsonNestedDeeperThanFourIsNotRead) {
    EXPECT_FALSE(readJson(R"({"a":{"b":[{}]}})").is_discarded());  // 4 deep
    EXPECT_FALSE(readJson("[[[[1]]]]").is_discarded());
    EXPECT_TRUE(readJson(R"({"a":{"b":[{"c":{}}]}})").is_discarded());  // 5 deep
    EXPECT_TRUE(readJson("[[[[[]]]]]").is_discarded());
    // These 4000 bytes would pass the limit on a frame's size, so the depth has to be stopped by
    // its own limit.
    EXPECT_TRUE(readJson(std::string(2000, '[') + std::string(2000, ']')).is_discarded());
    EXPECT_EQ(parseClient(R"({"t":"bye","x":[[[[[[]]]]]]})"), Parsed(Why::Bad));  // 6 deep
}

// The frames are compared as text, so the order of the fields is fixed here as well as their
// values.
TEST(Message, HostMessagesCarryTheirFieldsAsAClientReadsThem) {
    EXPECT_EQ(encodeWelcome(2, kToken, "ab12"), std::string(R"({"t":"welcome","seat":2,"token":")") + kToken + R"(","commit":"ab12"})");
    EXPECT_EQ(encodeRefused(Why::Stale), R"({"t":"refused","why":"stale"})");
    EXPECT_EQ(encodeSeat({3, "はなこ", Owner::Remote, SeatState::Dropped}),
              R"({"t":"seat","seat":3,"name":"はなこ","owner":"remote","state":"dropped"})");
    EXPECT_EQ(encodeChat("はなこ", "a\"b"), R"({"t":"chat","from":"はなこ","text":"a\"b"})");
    // Seat 0 stands for an action that belongs to no seat, such as a pause.
    EXPECT_EQ(encodeDid(7, 0, "pause", json{{"round", 3}}), R"({"t":"did","seq":7,"seat":0,"action":"pause","view":{"round":3}})");
    // A local seat is sent without a state even though its line holds Waiting, while a remote seat
    // carries one. A seat nobody has taken still appears, with an empty name.
    EXPECT_EQ(encodeSnapshot(4, {{1, "あかね", Owner::Local, SeatState::Waiting}, {2, "", Owner::Remote, SeatState::Waiting}},
                             json{{"money", {100, 200}}}),
              R"({"t":"snapshot","seq":4,"seats":[{"seat":1,"name":"あかね","owner":"local"},)"
              R"({"seat":2,"name":"","owner":"remote","state":"waiting"}],"game":{"money":[100,200]}})");
    // The seed passes 2^53, so it travels as text; the record's Shift-JIS bytes as base64.
    EXPECT_EQ(encodeEnd(18446744073709551615ull, "00ff", {"", "ab"}, "\x83\x65"),
              R"({"t":"end","seed":"18446744073709551615","salt":"00ff","nonces":["","ab"],"record":"g2U="})");
}

}  // namespace
}  // namespace tw::net

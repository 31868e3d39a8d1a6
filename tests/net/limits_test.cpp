// Each limit of the protocol, at its edge, with time passed in.
#include "table_fixture.h"

namespace tw::net {
namespace {

using std::chrono::milliseconds;

constexpr const char* kNothing = "{}";  // refused as bad, and counted like any frame

// The allowance starts full at 20 and then gains one every 100 ms. The refusal at 99 ms must
// neither take from the 0.99 gained by then nor restart the count, or the take at 100 ms would
// fail.
TEST(RateLimit, ABurstAtOnceThenTheSteadyRateAndARefusalSpendsNothing) {
    RateLimit limit(kMessagesPerSecond, kMessageBurst);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(limit.take(kStart)) << i;
    EXPECT_FALSE(limit.take(kStart));
    EXPECT_FALSE(limit.take(kStart + milliseconds(99)));
    EXPECT_TRUE(limit.take(kStart + milliseconds(100)));
    EXPECT_FALSE(limit.take(kStart + milliseconds(100)));
    // Each take spends exactly what the last 100 ms earned, so the allowance is empty again after
    // every turn and only half a message has been earned at 10050 ms.
    for (int i = 2; i <= 100; ++i) ASSERT_TRUE(limit.take(kStart + milliseconds(100 * i))) << i;  // 10 a second
    EXPECT_FALSE(limit.take(kStart + milliseconds(10050)));
    // After two quiet seconds the whole burst is back, and no more.
    const Instant later = kStart + seconds(12);
    // The last message was taken at 10 s, so the two seconds up to 12 s earn 2 × 10 = 20, the
    // whole burst.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(limit.take(later)) << i;
    EXPECT_FALSE(limit.take(later));
}

TEST_F(TableTest, TheTwentyFirstMessageAtOnceIsRefusedAsRate) {
    join(2, "はなこ");  // the hello was the first
    // The hello and these 19 frames make 20 at one instant. They are answered as bad, which shows
    // that a frame refused for its content still spends from the allowance.
    for (int i = 0; i < 19; ++i) ASSERT_EQ(refusal(table.receive(2, kNothing, now), 2), "bad") << i;
    EXPECT_EQ(refusal(table.receive(2, kNothing, now), 2), "rate");
    table.waitFor(2, now);
    // The same act is applied 100 ms later, when one message has been earned, so it is the rate
    // alone that refuses it here and not the turn.
    EXPECT_EQ(refusal(table.receive(2, actFrame(0, "go"), now), 2), "rate");  // nothing is applied
    EXPECT_EQ(table.receive(2, actFrame(0, "go"), now + milliseconds(100)).at(0).kind, Event::Apply);
}

// Chat has an allowance of its own beside the one for all messages. The three chats empty it, the
// refusal at 999 ms costs nothing, and the one chat earned by 1 s is spent at once, so the next is
// refused at the same instant.
TEST_F(TableTest, ChatIsOneASecondAfterABurstOfThree) {
    join(2, "はなこ");
    const std::string chat = R"({"t":"chat","text":"hi"})";
    for (int i = 0; i < kChatBurst; ++i) ASSERT_EQ(refusal(table.receive(2, chat, now), 2), "") << i;
    EXPECT_EQ(refusal(table.receive(2, chat, now + milliseconds(999)), 2), "rate");
    EXPECT_EQ(refusal(table.receive(2, chat, now + seconds(1)), 2), "");
    EXPECT_EQ(refusal(table.receive(2, chat, now + seconds(1)), 2), "rate");
    EXPECT_EQ(refusal(table.receive(2, kNothing, now + seconds(1)), 2), "bad");  // other messages go on
}

// The third wrong code is still answered as code, but it starts the wait. With wrong codes at 0,
// 30 and 59 s the wait ends at 119 s, a minute after the third and not after the first. No tick is
// called, so connection 1 is not closed for its missing hello in the meantime.
TEST_F(TableTest, ThreeWrongCodesAMinuteMakeTheAddressWaitAMinute) {
    const std::string wrong = helloFrame("はなこ", "", "ZZZZZZ"), right = helloFrame("はなこ");
    table.open(1, "192.0.2.1", now);
    EXPECT_EQ(refusal(table.receive(1, wrong, now), 1), "code");
    EXPECT_EQ(refusal(table.receive(1, wrong, now + seconds(30)), 1), "code");
    now += seconds(59);
    EXPECT_EQ(refusal(table.receive(1, wrong, now), 1), "code");
    EXPECT_EQ(refusal(table.receive(1, right, now), 1), "rate");  // even the right code waits
    EXPECT_EQ(refusal(say(2, right, "192.0.2.1"), 2), "rate");   // on any connection from there
    EXPECT_EQ(refusal(say(3, right, "192.0.2.3"), 3), "");       // another address does not
    now += seconds(59);
    table.closed(2, now);
    // This is 118 s, one second before the wait ends. The right codes refused at 59 s must not
    // have made it longer, or the hello at 119 s would fail too.
    EXPECT_EQ(refusal(say(4, helloFrame("たろう"), "192.0.2.1"), 4), "rate");
    now += seconds(1);
    EXPECT_EQ(refusal(table.receive(4, helloFrame("たろう"), now), 4), "");
}

// The minute slides with each code and does not start afresh at fixed times. A code exactly 60 s
// old is already forgotten: at 60 s the codes of 1 and 60 s count, and at 61 s those of 60 and 61
// s, so there are never three together and the right code gets in.
TEST_F(TableTest, WrongCodesOlderThanAMinuteNoLongerCount) {
    const std::string wrong = helloFrame("はなこ", "", "ZZZZZZ");
    table.open(1, "192.0.2.1", now);
    table.receive(1, wrong, now);
    table.receive(1, wrong, now + seconds(1));
    // Each time one of the three is a minute old.
    EXPECT_EQ(refusal(table.receive(1, wrong, now + seconds(60)), 1), "code");
    EXPECT_EQ(refusal(table.receive(1, wrong, now + seconds(61)), 1), "code");
    EXPECT_EQ(refusal(table.receive(1, helloFrame("はなこ"), now + seconds(61)), 1), "");
}

// Guests who come through a tunnel on the host's machine all show a loopback address. Were their
// wrong codes counted by address, one guest's mistakes would keep out the rest, so here the wait
// falls on the connection that made them.
TEST_F(TableTest, OverLoopbackWrongCodesCountOneConnectionAtATime) {
    const std::string wrong = helloFrame("はなこ", "", "ZZZZZZ");
    for (const char* address : {"127.0.0.1", "::1", "::ffff:127.0.0.1"}) {
        SCOPED_TRACE(address);
        // The copy is taken before anything is opened and put back after each address, so
        // connections 1 and 2 and the seat start unused each time.
        SeatTable fresh = table;
        table.open(1, address, now);
        for (int i = 0; i < kWrongCodes; ++i) table.receive(1, wrong, now);
        EXPECT_EQ(refusal(table.receive(1, helloFrame("はなこ"), now), 1), "rate");
        EXPECT_EQ(refusal(say(2, helloFrame("はなこ"), address), 2), "");  // someone else through the tunnel
        table = fresh;
    }
    EXPECT_TRUE(isLoopback("127.1.2.3"));
    EXPECT_FALSE(isLoopback("192.0.2.127"));
    EXPECT_FALSE(isLoopback("::10"));
    EXPECT_FALSE(isLoopback("1127.0.0.1"));
}

// The test needs a table of its own in which all four seats are remote and free. Each connection
// says hello before the next one opens, so the fifth is refused for want of a seat and not by the
// limit on connections without a hello.
TEST_F(TableTest, AtMostFourSeats) {
    SeatTable four({{Owner::Remote, ""}, {Owner::Remote, ""}, {Owner::Remote, ""}, {Owner::Remote, ""}}, kCode, "c");
    for (ConnId c = 1; c <= 5; ++c) {
        four.open(c, "192.0.2.1", now);
        const Events events = four.receive(c, helloFrame("p" + std::to_string(c)), now);
        EXPECT_EQ(refusal(events, c), c <= ConnId(kMaxSeats) ? "" : "full") << c;
    }
    EXPECT_EQ(refusal(say(9, helloFrame("p9", ",\"seat\":5")), 9), "bad");  // no fifth seat to ask for
}

TEST_F(TableTest, AtMostEightWatchers) {
    for (ConnId c = 1; c <= 9; ++c)
        EXPECT_EQ(refusal(say(c, watchFrame("w")), c), c <= ConnId(kMaxWatchers) ? "" : "full") << c;
    EXPECT_EQ(table.watchers(), 8);
    // A watcher who leaves frees the place at once, with no grace as a seat has.
    table.closed(3, now);
    EXPECT_EQ(refusal(say(10, watchFrame("w")), 10), "");
}

// The limit counts the whole table and not each address: the fifth connection comes from a
// different address and is refused all the same. A hello of either kind, seat or watch, takes a
// connection out of the count.
TEST_F(TableTest, AtMostFourConnectionsThatHaveNotSaidHello) {
    for (ConnId c = 1; c <= 4; ++c) EXPECT_TRUE(table.open(c, "192.0.2.1", now).empty());
    const Events events = table.open(5, "192.0.2.5", now);
    EXPECT_EQ(refusal(events, 5), "full");
    EXPECT_TRUE(closes(events, 5));
    // The refused connection was never entered in the table, so its frames bring no events, and
    // the same number can be opened again once there is room.
    EXPECT_TRUE(table.receive(5, helloFrame("はなこ"), now).empty());  // not kept
    table.receive(1, watchFrame("w"), now);
    EXPECT_TRUE(table.open(5, "192.0.2.5", now).empty());
}

TEST_F(TableTest, AConnectionThatSaysNoHelloWithinFiveSecondsIsClosed) {
    table.open(1, "192.0.2.1", now);
    table.open(2, "192.0.2.2", now);
    // Connection 2 says its hello a second before the limit, so the tick at 5 s must tell the two
    // apart by whether they have said hello and not by their age alone.
    table.receive(2, watchFrame("w"), now + seconds(4));
    EXPECT_FALSE(closes(table.tick(now + milliseconds(4999)), 1));
    const Events events = table.tick(now + seconds(5));
    EXPECT_TRUE(closes(events, 1));
    EXPECT_FALSE(closes(events, 2));
}

TEST_F(TableTest, APingEveryFiveSecondsAndALinkSilentForFifteenIsDropped) {
    join(2, "はなこ");
    join(3, "たろう");
    // The whole event is compared, and exactly one must match, so a ping sent twice in one tick
    // fails as well.
    auto pinged = [](const Events& events, ConnId c) {
        return std::count(events.begin(), events.end(), Event{.kind = Event::Ping, .conn = c}) == 1;
    };
    EXPECT_FALSE(pinged(table.tick(now + milliseconds(4999)), 2));
    EXPECT_TRUE(pinged(table.tick(now + seconds(5)), 2));
    EXPECT_FALSE(pinged(table.tick(now + seconds(9)), 2));
    EXPECT_TRUE(pinged(table.tick(now + seconds(10)), 2));
    table.heard(3, now + seconds(10));  // a pong
    // Even a refused frame shows that the link is alive. Connection 2 was last heard at 1 s and is
    // cut at 16 s; connection 3, last heard at 10 s, lasts until 25 s. The pings the host sends do
    // not count as hearing from the client.
    table.receive(2, kNothing, now + seconds(1));
    EXPECT_FALSE(cuts(table.tick(now + milliseconds(15999)), 2));
    // With no close frame, as a broken link: a client that was only stalled comes back with its
    // token, which it would not after a close frame (that means another took the seat).
    const Events events = table.tick(now + seconds(16));
    EXPECT_TRUE(cuts(events, 2));
    EXPECT_FALSE(closes(events, 2));
    EXPECT_FALSE(cuts(events, 3));
    EXPECT_EQ(table.seats()[1].state, SeatState::Dropped);
    EXPECT_TRUE(cuts(table.tick(now + seconds(25)), 3));
}

TEST_F(TableTest, AFrameOver4KiBClosesTheConnectionAndDropsItsSeat) {
    join(2, "はなこ");
    // Spaces are enough, as the size is judged before the content. The seat becomes Dropped and
    // not free, so it is still held for its player.
    const Events events = table.receive(2, std::string(kMaxClientBytes + 1, ' '), now);
    EXPECT_TRUE(closes(events, 2));
    EXPECT_EQ(table.seats()[1].state, SeatState::Dropped);
}

}  // namespace
}  // namespace tw::net

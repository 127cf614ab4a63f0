// The keys of the script mode: bytes and escape sequences, as ReadKey gives them:
// each key whole, a character or an extended key with its scan code.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;

constexpr Key C(int code) { return Key::Char(code); }
constexpr Key X(int scan) { return Key::Extended(scan); }

// Every key ReadKey gives until the input ends.
std::vector<Key> Keys(const std::string& bytes) {
  Session s(bytes);
  std::vector<Key> keys;
  while (const std::optional<Key> key = ReadKeyOrEnd()) keys.push_back(*key);
  return keys;
}

TEST(ScriptKeys, Decoding) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    std::vector<Key> keys;
  } cases[] = {
      {"a7 ", {C('a'), C('7'), C(' ')}},
      {"\r", {C(13)}},
      {"\n", {C(13)}},
      {"\r\n", {C(13)}},
      {"\r\r\n\n", {C(13), C(13), C(13)}},
      {"\x7f\x08", {C(8), C(8)}},
      {"\x1b", {C(27)}},
      {"\x1bx", {C(27), C('x')}},
      {"\x1b\x1b", {C(27), C(27)}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {X(72), X(80), X(77), X(75)}},
      {"\x1bOA\x1bOD", {X(72), X(75)}},
      {"\x1b[5~\x1b[6~", {X(73), X(81)}},
      {"\x1b[H\x1b[F\x1b[1~\x1b[4~", {X(71), X(79), X(71), X(79)}},
      {"\x1b[2~\x1b[3~", {X(82), X(83)}},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", {X(59), X(60), X(61), X(62)}},
      {"\x1b[15~\x1b[17~\x1b[21~", {X(63), X(64), X(68)}},
      {"\x1b[1;5A", {X(72)}},  // a modifier does not change the key
      {"\x1b[Zq", {C('q')}},   // an unknown sequence is no key
      {"\x1b[99~q", {C('q')}},
      {"\xe2\x89\xa1", {C(240)}},  // ≡ is code 240 of code page 437
      {"\xc3\xa9", {C(130)}},      // é
      {"3\xc3\x97"
       "7",
       {C('3'), C(kKeyUnshowable), C('7')}},  // × has no code: a key of its own
      {"\xff", {C(kKeyUnshowable)}},          // nor has a byte that is no UTF-8
      {"a\0b"s, {C('a'), C('b')}},            // a NUL is no key
  };
  for (const Case& c : cases) EXPECT_EQ(Keys(c.bytes), c.keys) << ::testing::PrintToString(c.bytes);
}

TEST(ScriptKeys, AnArrowIsNotTheLetterOfItsScanCode) {
  // Down has the scan code 80, the code of "P"; the extended flag tells them apart.
  EXPECT_EQ(Keys("\x1b[BP"), (std::vector<Key>{X(80), C('P')}));
  EXPECT_TRUE(IsLetter(C('p'), 'P'));
  EXPECT_FALSE(IsLetter(X(80), 'P'));
  EXPECT_TRUE(IsScan(X(80), kScanDown));
  EXPECT_FALSE(IsScan(C(80), kScanDown));
  EXPECT_TRUE(IsEscape(C(27)));
  EXPECT_FALSE(IsEscape(X(27)));
}

TEST(ScriptKeys, KeyPressedWhileAByteWaits) {
  Session s("x\r\n");
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), C('x'));
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), C(13));
  EXPECT_FALSE(KeyPressed()) << "the \\n of \\r\\n is part of the Enter already read";
}

TEST(ScriptKeys, AnExtendedKeyIsReadWhole) {
  Session s("\x1b[6~");
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), X(kScanPgDn));
  EXPECT_FALSE(KeyPressed()) << "nothing of it is left";
}

TEST(ScriptKeys, TheEndOfTheInputIsRunTimeError100ForAPlainRead) {
  Session s("");
  Write("ab");
  EXPECT_EQ(s.Run([] { ReadKey(); }), 100);
  EXPECT_EQ(s.Row(1), "abRuntime error 100 at 0000:0000.");
}

TEST(ScriptKeys, TheEndOfTheInputIsNoKeyWhereTheReaderAllowsIt) {
  Session s("");
  EXPECT_EQ(ReadKeyOrEnd(), std::nullopt);
  EXPECT_EQ(ReadKeyOrEnd(), std::nullopt) << "and again";
}

TEST(ScriptKeys, DelayReturnsAtOnce) {
  Session s;
  Delay(100000);  // the test would time out otherwise
  SUCCEED();
}

}  // namespace
}  // namespace nt

// The keys of the script mode: bytes and escape sequences, as ReadKey gives them.
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;

// Every code ReadKey gives until the input ends.
std::vector<int> Codes(const std::string& bytes) {
  Session s(bytes);
  std::vector<int> codes;
  for (;;) {
    int c = ReadKeyOr(-1);
    if (c < 0) return codes;
    codes.push_back(c);
  }
}

TEST(ScriptKeys, Decoding) {
  struct Case {
    const char* bytes;
    std::vector<int> codes;
  } cases[] = {
      {"a7 ", {'a', '7', ' '}},
      {"\r", {13}},
      {"\n", {13}},
      {"\r\n", {13}},
      {"\r\r\n\n", {13, 13, 13}},
      {"\x7f\x08", {8, 8}},
      {"\x1b", {27}},
      {"\x1bx", {27, 'x'}},
      {"\x1b\x1b", {27, 27}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {0, 72, 0, 80, 0, 77, 0, 75}},
      {"\x1bOA\x1bOD", {0, 72, 0, 75}},
      {"\x1b[5~\x1b[6~", {0, 73, 0, 81}},
      {"\x1b[H\x1b[F\x1b[1~\x1b[4~", {0, 71, 0, 79, 0, 71, 0, 79}},
      {"\x1b[2~\x1b[3~", {0, 82, 0, 83}},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", {0, 59, 0, 60, 0, 61, 0, 62}},
      {"\x1b[15~\x1b[17~\x1b[21~", {0, 63, 0, 64, 0, 68}},
      {"\x1b[1;5A", {0, 72}},  // a modifier does not change the key
      {"\x1b[Zq", {'q'}},      // an unknown sequence is no key
      {"\x1b[99~q", {'q'}},
      {"\xe2\x89\xa1", {240}},  // ≡ is code 240 of code page 437
      {"\xc3\xa9", {130}},      // é
  };
  for (const Case& c : cases)
    EXPECT_EQ(Codes(c.bytes), c.codes) << ::testing::PrintToString(std::string(c.bytes));
}

TEST(ScriptKeys, AnArrowIsNotTheLetterOfItsScanCode) {
  // Down is 0 and 80; 80 is "P". The 0 tells them apart.
  EXPECT_EQ(Codes("\x1b[BP"), (std::vector<int>{0, 80, 'P'}));
}

TEST(ScriptKeys, KeyPressedWhileAByteWaits) {
  Session s("x\r\n");
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'x');
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 13);
  EXPECT_FALSE(KeyPressed()) << "the \\n of \\r\\n is part of the Enter already read";
}

TEST(ScriptKeys, KeyPressedSeesTheSecondCodeOfAnExtendedKey) {
  Session s("\x1b[6~");
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 81);
  EXPECT_FALSE(KeyPressed());
}

TEST(ScriptKeys, TheEndOfTheInputIsRunTimeError100ForAPlainRead) {
  Session s("");
  Write("ab");
  EXPECT_EQ(s.Run([] { ReadKey(); }), 100);
  EXPECT_EQ(s.Row(1), "abRuntime error 100 at 0000:0000.");
}

TEST(ScriptKeys, TheEndOfTheInputGivesTheChosenKeyWhereOneIsOffered) {
  Session s("");
  EXPECT_EQ(ReadKeyOr(27), 27);
  EXPECT_EQ(ReadKeyOr(27), 27);
}

TEST(ScriptKeys, DelayReturnsAtOnce) {
  Session s;
  Delay(100000);  // the test would time out otherwise
  SUCCEED();
}

}  // namespace
}  // namespace nt
